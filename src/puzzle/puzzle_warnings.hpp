// What an author most likely did not mean, in a puzzle the dialogue still
// takes (or refuses without naming why): an operator line with too few or
// too many operators, "=" standing as an operator, a "0" inside a number,
// and operator signs pasted from elsewhere (*, ×, −, ÷). The verdict stays
// the dialogue's; these only say what it will do.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

struct PuzzleWarning {
  int line = 0;    // 1 to 4
  int column = 0;  // in characters, as an editor counts them
  std::string text;
};

// The warnings for the four lines as read from the file.
std::vector<PuzzleWarning> puzzle_warnings(const PuzzleLines& read);

// "line 2, column 9: ..."
std::string warning_words(const PuzzleWarning& warning);

}  // namespace lettercross
