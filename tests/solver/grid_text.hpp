// Builds a PuzzleGrid from the laid-out rows of a puzzle, so tests and
// benchmarks can state grids the way a puzzle file shows them.
#pragma once

#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross::testing {

// '0' (or anything but a letter) is the padding zero.
inline LetterCode letter_code_of(char ch) {
  const int index = letter_index(ch);
  return index >= 0 ? static_cast<LetterCode>(index) : kPaddingZero;
}

// Rows of 14 characters like "0HEAx00BG=DHJE"; operators the three column
// operators like "+x-". A letter leads when it is the first letter of a
// number.
inline PuzzleGrid grid_from_rows(const std::string& row1,
                                 const std::string& operators,
                                 const std::string& row2,
                                 const std::string& row3) {
  PuzzleGrid grid;
  const std::string* rows[] = {&row1, &row2, &row3};
  for (int r = 0; r < 3; ++r) {
    const std::string& row = *rows[r];
    grid.op[r] = op_code(row[4]);
    for (int n = 0; n < 3; ++n) {
      NumberCell& cell = grid.number[3 * r + n];
      bool lead_seen = false;
      for (int i = 0; i < 4; ++i) {
        const LetterCode code = letter_code_of(row[5 * n + i]);
        cell.code[i] = code;
        if (code != kPaddingZero && !lead_seen) {
          grid.lead.flag[code] = 1;
          lead_seen = true;
        }
      }
    }
  }
  for (int c = 0; c < 3; ++c) grid.op[3 + c] = op_code(operators[c]);
  return grid;
}

// The example puzzle; its only solution is A5 B1 C7 D3 E0 F9 G6 H2 J8 K4.
inline PuzzleGrid example_grid() {
  return grid_from_rows("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB",
                        "BECA+BKHK=HKFF");
}

}  // namespace lettercross::testing
