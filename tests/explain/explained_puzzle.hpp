// A grid with the laid-out lines it comes from, for the explanation tests.
#pragma once

#include <string>

#include "puzzle/puzzle_grid.hpp"
#include "solver/grid_text.hpp"

namespace lettercross::testing {

struct LaidOutPuzzle {
  PuzzleGrid grid;
  PuzzleLines lines;
};

inline LaidOutPuzzle laid_out(const std::string& row1, const std::string& operators, const std::string& row2,
                              const std::string& row3) {
  return {grid_from_rows(row1, operators, row2, row3), PuzzleLines{{row1, operators, row2, row3}}};
}

inline LaidOutPuzzle example_puzzle() {
  return laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF");
}

// The laid-out lines of a grid built in memory, as the file would show them.
inline PuzzleLines lines_of(const PuzzleGrid& grid) {
  PuzzleLines lines;
  for (int r = 0; r < 3; ++r) {
    std::string& row = lines.line[kRowLineIndexes[r]];
    for (int n = 0; n < 3; ++n) {
      for (const LetterCode code : grid.number[3 * r + n].code) row += code < kLetterCount ? kLetters[code] : '0';
      if (n == 0) row += op_char(grid.op[r]);
      if (n == 1) row += '=';
    }
  }
  for (int c = 0; c < 3; ++c) lines.line[kOperatorLine] += op_char(grid.op[3 + c]);
  return lines;
}

}  // namespace lettercross::testing
