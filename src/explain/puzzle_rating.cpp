#include "explain/puzzle_rating.hpp"

#include "explain/explanation.hpp"

namespace lettercross {

std::optional<PuzzleRating> rate_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines) {
  const Explanation explanation = explain_puzzle(grid, lines);
  if (explanation.search_only || explanation.outcome != Outcome::kUnique) return std::nullopt;
  return PuzzleRating{explanation.difficulty, explanation.deduction_steps};
}

}  // namespace lettercross
