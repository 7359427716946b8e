// How hard a puzzle is for a person, from its explanation: the level, the
// steps beside it and the features behind it. For puzzle authors (--check)
// and for the generator, which rates every puzzle it makes.
#pragma once

#include <optional>

#include "explain/difficulty_features.hpp"
#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"

namespace lettercross {

// Nothing for a puzzle without exactly one solution, or one the search
// alone can solve (the scratch result decides it). No text is written.
std::optional<DifficultyFeatures> rate_puzzle(const PuzzleGrid& grid);

// A puzzle's rating and the one solution its explanation reached.
struct RatedSolution {
  DifficultyFeatures features;
  Assignment solution{};
};

// The rating of a puzzle not yet known to have one solution, and that
// solution: an explanation draws only sound conclusions, so one that ends at
// a solution proves it the only one and no search need say so. Nothing when
// the explanation ends otherwise, or only the search solves it.
std::optional<RatedSolution> rate_and_solve(const PuzzleGrid& grid);

// Only the level of a puzzle known to have exactly one solution: stops as
// soon as the level cannot rise any more. Nothing when only the search
// solves it.
std::optional<Difficulty> rate_level(const PuzzleGrid& grid);

// Whether such a puzzle rates exactly `level`: cheaper than rate_level for
// the lower levels, since it stops once the puzzle is past `level`.
bool rates_at(const PuzzleGrid& grid, Difficulty level);

}  // namespace lettercross
