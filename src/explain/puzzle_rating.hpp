// How hard a puzzle is for a person: the hardest rule its explanation needs
// and how many steps it takes. For puzzle authors (--check) and for the
// generator, which rates every puzzle it makes.
#pragma once

#include <optional>

#include "explain/deduction.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

struct PuzzleRating {
  Difficulty level = Difficulty::kEasy;
  int steps = 0;  // the steps before the one that states the solution
};

// Nothing for a puzzle without exactly one solution, or one the search
// alone can solve (the scratch result decides it).
std::optional<PuzzleRating> rate_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines);

}  // namespace lettercross
