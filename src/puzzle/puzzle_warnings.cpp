/*
 * Goes through the four lines as read and collects remarks without changing them. The operator
 * line gets a check of its operator count and the other three a check for zeros after letters;
 * then each line is searched for foreign operator signs. All checks split a line into UTF-8
 * characters first, so columns count characters and not bytes. Warnings come in line order, but
 * within a line in the order of the checks, not by column.
 */
#include "puzzle/puzzle_warnings.hpp"

#include <string_view>

#include "console/utf8.hpp"
#include "puzzle/vocabulary.hpp"

namespace lettercross {
namespace {

constexpr int kOperatorLineNumber = 2;
constexpr int kGridColumns = 3;

// One character of a line as read, with its column; the text is the line's
// own bytes, as every file is checked.
struct LineChar {
  // A view into the line, not a copy: the line must outlive its LineChar entries.
  std::string_view text;
  int column;
};

// In "A×B" the sign takes two bytes but one column, so B gets column 3 although it is the fourth
// byte.
std::vector<LineChar> characters_of(const std::string& line) {
  std::vector<LineChar> characters;
  characters.reserve(line.size());
  int column = 1;
  for (std::size_t at = 0; at < line.size(); ++column) {
    const Utf8Char c = next_utf8_char(std::string_view(line).substr(at));
    characters.push_back({std::string_view(line).substr(at, c.length), column});
    at += c.length;
  }
  return characters;
}

// Signs that mean an operator in print but not in a puzzle file, and the
// character that does.
const char* operator_meant_by(std::string_view c) {
  if (c == "*" || c == "\xc3\x97" || c == "\xc2\xb7" || c == "\xe2\x8b\x85") return "x";      // * × · ⋅
  if (c == "\xe2\x88\x92" || c == "\xe2\x80\x93" || c == "\xe2\x80\x94") return "-";         // − – —
  if (c == "/" || c == "\xc3\xb7") return ":";                                                // / ÷
  return nullptr;
}

// A puzzle letter in either case.
bool is_letter(std::string_view c) {
  if (c.size() != 1) return false;
  const char ch = c[0];
  // Lower-case i lies between a and k but is no puzzle letter, so the range has to leave it out.
  return letter_index(ch) >= 0 || (ch >= 'a' && ch <= 'k' && ch != 'i');
}

void warn_about_operator_line(const std::string& line, std::vector<PuzzleWarning>& warnings) {
  int operators = 0;
  int end_column = 1;
  for (const LineChar& c : characters_of(line)) {
    // Spaces move the end too: for "x +" it becomes 4, where the missing third operator is
    // reported. An empty line gives three warnings at column 1.
    end_column = c.column + 1;
    if (c.text == " " || operator_meant_by(c.text) != nullptr) {
      // A foreign sign fills an operator place, so no operator is also reported missing for it;
      // warn_about_signs names the sign itself.
      if (c.text != " ") ++operators;
      continue;
    }
    ++operators;
    const char folded = c.text == "X" ? 'x' : c.text[0];
    if (operators > kGridColumns) {
      warnings.push_back({kOperatorLineNumber, c.column,
                          "'" + std::string(c.text) + "' is operator " + std::to_string(operators) +
                              " of a grid with 3 columns; the dialogue ignores it"});
    } else if (c.text.size() == 1 && (folded == '=' || folded == '0')) {
      warnings.push_back({kOperatorLineNumber, c.column,
                          "'" + std::string(c.text) +
                              "' is no operator; the dialogue computes no result for grid column " +
                              std::to_string(operators)});
    }
  }
  for (int missing = operators + 1; missing <= kGridColumns; ++missing) {
    warnings.push_back({kOperatorLineNumber, end_column,
                        "no operator for grid column " + std::to_string(missing) +
                            "; the dialogue computes no result for it"});
  }
}

void warn_about_row(int line_number, const std::string& line, std::vector<PuzzleWarning>& warnings) {
  std::string_view before;  // the last character that was not a space
  for (const LineChar& c : characters_of(line)) {
    if (c.text == " ") continue;
    // Spaces do not reset the last character, so "A 0" warns like "A0". In "A00" only the first
    // zero warns, as the second follows a zero; the leading zeros of "00BG" follow no letter and
    // pass.
    if (c.text == "0" && is_letter(before)) {
      warnings.push_back({line_number, c.column,
                          "'0' inside a number is taken as the digit 0, but the dialogue rewrites it as a "
                          "space, and the file read again loses that place"});
    }
    before = c.text;
  }
}

void warn_about_signs(int line_number, const std::string& line, std::vector<PuzzleWarning>& warnings) {
  for (const LineChar& c : characters_of(line)) {
    if (const char* meant = operator_meant_by(c.text)) {
      warnings.push_back({line_number, c.column,
                          "'" + std::string(c.text) +
                              "' is no operator of a puzzle file; the dialogue refuses it (write " + meant + ")"});
    }
  }
}

}  // namespace

std::vector<PuzzleWarning> puzzle_warnings(const PuzzleLines& read) {
  std::vector<PuzzleWarning> warnings;
  for (int line = 0; line < 4; ++line) {
    const int number = line + 1;
    if (number == kOperatorLineNumber) {
      warn_about_operator_line(read.line[line], warnings);
    } else {
      warn_about_row(number, read.line[line], warnings);
    }
    // Runs for the operator line as well, whose own check passes over these signs in silence.
    warn_about_signs(number, read.line[line], warnings);
  }
  return warnings;
}

std::string warning_words(const PuzzleWarning& warning) {
  return "line " + std::to_string(warning.line) + ", column " + std::to_string(warning.column) + ": " +
         warning.text;
}

}  // namespace lettercross
