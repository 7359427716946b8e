/*
 * Writes the pieces of a solution to a TextSink, so the report block and the screen share one
 * layout. With a digit table, write_grid sends rows through solved_line and operators singly
 * through output_char; without one, the characters go out as laid out.
 */
#include "results/solution_text.hpp"

namespace lettercross {
namespace {

// Two spaces, then each operator followed by four spaces - as solved text
// when `digits` is given, as it stands otherwise - and a line end.
void write_operator_line(TextSink& sink, const std::string& operators, const DigitTable* digits) {
  sink.write_text("  ");
  for (const char c : operators) {
    // One character always replaces one, so an operator place holding 0 turns into a space and the
    // operators after it keep their columns.
    sink.write_text(std::string(1, digits != nullptr ? output_char(c, *digits) : c));
    sink.write_text("    ");
  }
  sink.write_line_end();
}

void write_digit_row(TextSink& sink, const DigitTable& digits) {
  // No separator is added here: standing under kLetterHeader, at three columns a letter, rests on
  // the spacing write_number gives.
  for (int k = 0; k < kLetterCount; ++k) write_number(sink, digits.digit[k]);
}

}  // namespace

char output_char(char c, const DigitTable& digits) {
  // Only a 0 in the layout is blanked. A letter whose digit is 0 still prints 0, because the
  // outcome is not tested again.
  if (c == '0') return ' ';
  const int k = letter_index(c);
  return k >= 0 ? static_cast<char>('0' + static_cast<int>(digits.digit[k])) : c;
}

std::string solved_line(const std::string& line, const DigitTable& digits) {
  std::string solved;
  for (const char c : line) solved += output_char(c, digits);
  return solved;
}


void write_file_name_line(TextSink& sink, const std::string& file_name) {
  sink.write_text("elaborated file name: ");
  sink.write_text(file_name);
  sink.write_line_end();
}


void write_letter_table(TextSink& sink, const DigitTable& digits) {
  sink.write_text(kLetterHeader);
  sink.write_line_end();
  write_digit_row(sink, digits);
  sink.write_line_end();
}

void write_grid(TextSink& sink, const PuzzleLines& lines, const DigitTable* digits, GridSpacing spacing) {
  const auto row = [&](int index) {
    sink.write_text(digits != nullptr ? solved_line(lines.line[index], *digits) : lines.line[index]);
    sink.write_line_end();
  };
  row(kRow1Line);
  write_operator_line(sink, lines.line[kOperatorLine], digits);
  if (spacing.after_operators) sink.write_line_end();
  row(kRow2Line);
  sink.write_text(kUnderline);
  sink.write_line_end();
  if (spacing.after_underline) sink.write_line_end();
  row(kRow3Line);
}

}  // namespace lettercross
