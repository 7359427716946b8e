// Runs arbitrary bytes, as the content of a puzzle file, through the input
// stages in the order the driver runs them - reading, space removal, folding
// and character check, layout, rewrite, extraction of the grid - and checks
// what must hold of each result. The search is left out: it may take long.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/display_text.hpp"
#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "console/screen.hpp"
#include "property_check.hpp"
#include "puzzle/grid_extraction.hpp"
#include "puzzle/layout_screens.hpp"
#include "puzzle/puzzle_file.hpp"
#include "puzzle/puzzle_grid.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "puzzle/row_layout.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace puzzle_input_fuzz {

constexpr const char* kPuzzleName = "puzzle.txt";
constexpr std::size_t kNumberStarts[3] = {0, 5, 10};

// One folder for the whole run: a fresh one per input would cost more than
// the stages themselves.
inline const TempFolder& folder() {
  static const TempFolder instance;
  return instance;
}

struct Prepared {
  PuzzleLines lines;
  CharCheck check;
};

// Reading, space removal, folding and layout, up to the point where the
// driver rewrites the file; nothing when the file is refused, and then
// `refusal` says why. An existing, readable file can only run out of fields,
// and a refusal names one of the four lines.
inline std::optional<Prepared> prepare(const std::string& path, Screen& screen,
                                       std::string* refusal = nullptr) {
  Prepared prepared;
  try {
    prepared.lines = read_puzzle_lines(path);
    strip_spaces(prepared.lines);
    normalize_lines(prepared.lines, prepared.check);
    lay_out_rows(prepared.lines);
    write_laid_out_rows(screen, prepared.lines);
    fitting_rewritten_content(prepared.lines);
  } catch (const FileFailure& failure) {
    expect_property(failure.code == kReadPastEnd,
                    "reading an existing file fails only past its end, not with code " +
                        std::to_string(failure.code));
    if (refusal != nullptr) *refusal = "fewer than four fields";
    return std::nullopt;
  } catch (const PuzzleRejection& rejection) {
    expect_property(rejection.line >= 1 && rejection.line <= 4 && !rejection.problem.empty(),
                    "a refusal names one of the four lines and what is wrong with it");
    if (refusal != nullptr) {
      *refusal = "line " + std::to_string(rejection.line) + " [" + rejection.text.substr(0, 40) +
                 "] " + rejection.problem;
    }
    return std::nullopt;
  }
  return prepared;
}

inline void check_laid_out_rows(const PuzzleLines& lines) {
  for (const int index : kRowLineIndexes) {
    const std::string& row = lines.line[index];
    expect_property(row.size() == kLaidOutRowLength,
                    "a laid-out row has 14 columns: [" + row + "]");
    expect_property(is_operator_char(row[4]) && row[9] == '=',
                    "a laid-out row has its operator in column 5 and = in 10: [" + row + "]");
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column == 4 || column == 9) continue;
      expect_property(!is_operator_char(row[column]),
                      "a number of a laid-out row holds no operator: [" + row + "]");
    }
  }
}

// The rewrite turns every "0" into a space, which reading removes again.
// The "0" characters on the left of a number are padding that the layout puts
// back, and a number of zeros only is still the number 0; but a "0" after
// another character of a number, or in the operator line, is meant to be
// lost. A puzzle of valid characters without such zeros must read back from
// its rewritten file to the same lines.
inline bool zeros_survive_rewrite(const PuzzleLines& lines) {
  if (lines.line[kOperatorLine].find('0') != std::string::npos) return false;
  for (const int index : kRowLineIndexes) {
    for (const std::size_t start : kNumberStarts) {
      const std::string number = lines.line[index].substr(start, 4);
      const std::size_t first = number.find_first_not_of('0');
      if (first != std::string::npos && number.find('0', first) != std::string::npos) return false;
    }
  }
  return true;
}

inline void check_rewrite_reads_back(const Prepared& prepared) {
  if (!prepared.check.message.empty() || !zeros_survive_rewrite(prepared.lines)) return;
  const std::string path = folder().write(kPuzzleName, rewritten_content(prepared.lines));
  MemoryTerminal terminal;
  Screen screen(terminal);
  std::string refusal;
  const std::optional<Prepared> again = prepare(path, screen, &refusal);
  expect_property(again.has_value(), "the rewritten file of an accepted puzzle is accepted again; "
                                     "it was refused: " + refusal);
  expect_property(again->lines.line == prepared.lines.line,
                  "the rewritten file reads back to the same laid-out lines");
  expect_property(again->check.message.empty(), "the rewritten file passes the character check");
}

inline void check_grid(const PuzzleLines& lines, Screen& screen) {
  const LeadLetters lead_letters = extract_lead_letters(lines);
  write_lead_table(screen, lead_letters);
  const LeadFlags flags = lead_flags(lead_letters);
  LeadFlags leads;
  for (const int index : kRowLineIndexes) {
    for (const std::size_t start : kNumberStarts) {
      const std::string number = lines.line[index].substr(start, 4);
      const std::size_t first = number.find_first_not_of('0');
      if (first == std::string::npos) continue;
      if (const int letter = letter_index(number[first]); letter >= 0) leads.flag[letter] = 1;
    }
  }
  expect_property(flags.flag == leads.flag,
                  "exactly the letters that lead a number are flagged, each with 1");

  for (const OpCode op : extract_operators(lines)) {
    expect_property(op <= OpCode::kDivide, "an operator code is 0 to 4");
  }
  for (const NumberCell& number : extract_numbers(lines)) {
    for (const LetterCode code : number.code) {
      expect_property(code <= kPaddingZero, "a letter code is 0 to 10");
    }
  }
}

// The screen's size changes nothing but where the rows and the lead table
// wrap; a narrow terminal is as real as an 80-column one.
struct TerminalSize {
  int rows;
  int columns;
};
constexpr TerminalSize kTerminalSizes[] = {{25, 80}, {3, 9}};

inline void check_puzzle_input(std::string_view bytes) {
  const std::string path = folder().write(kPuzzleName, std::string(bytes));
  std::optional<Prepared> prepared;
  for (const TerminalSize size : kTerminalSizes) {
    MemoryTerminal terminal(size.rows, size.columns);
    Screen screen(terminal);
    prepared = prepare(path, screen);
    if (!prepared) return;
    if (size.columns >= static_cast<int>(kLaidOutRowLength)) {
      for (int k = 0; k < 3; ++k) {
        expect_property(terminal.row_text(k + 1) == shown_form(prepared->lines.line[kRowLineIndexes[k]]),
                        "each laid-out row is shown on a row of its own");
      }
    }
    check_laid_out_rows(prepared->lines);
    check_grid(prepared->lines, screen);
  }
  check_rewrite_reads_back(*prepared);
}

}  // namespace puzzle_input_fuzz
}  // namespace lettercross
