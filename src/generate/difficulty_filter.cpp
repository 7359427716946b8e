#include "generate/difficulty_filter.hpp"

#include "explain/puzzle_rating.hpp"
#include "puzzle/puzzle_loading.hpp"

namespace lettercross {

std::optional<Difficulty> difficulty_named(const std::string& name) {
  for (const Difficulty level : {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
    if (name == difficulty_name(level)) return level;
  }
  return std::nullopt;
}

PuzzleFilter difficulty_filter(Difficulty level) {
  return [level](const GeneratedPuzzle& puzzle) {
    // The rating names equations by the laid-out rows, as --check's does.
    CharCheck check;
    const PuzzleLines laid_out = lay_out_read_lines(puzzle.typed, check);
    const std::optional<PuzzleRating> rating = rate_puzzle(puzzle.grid, laid_out);
    return rating && rating->level == level;
  };
}

}  // namespace lettercross
