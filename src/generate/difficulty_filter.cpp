/*
 * Finds a level by comparing a name, case and all, with each level's difficulty_name, and wraps a
 * level in a predicate that rates a puzzle's grid.
 */
#include "generate/difficulty_filter.hpp"

#include "explain/puzzle_rating.hpp"

namespace lettercross {

std::optional<Difficulty> difficulty_named(const std::string& name) {
  for (const Difficulty level : {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
    if (name == difficulty_name(level)) return level;
  }
  return std::nullopt;
}

PuzzleFilter difficulty_filter(Difficulty level) {
  return [level](const GeneratedPuzzle& puzzle) { return rates_at(puzzle.grid, level); };
}

}  // namespace lettercross
