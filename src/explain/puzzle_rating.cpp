#include "explain/puzzle_rating.hpp"

#include "explain/explanation.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {

std::optional<PuzzleRating> rate_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines) {
  // Checked first so that such a grid costs no search here.
  if (scratch_result_can_matter(grid)) return std::nullopt;
  const Explanation explanation = explain_puzzle(grid, lines);
  if (explanation.outcome != Outcome::kUnique) return std::nullopt;
  return PuzzleRating{explanation.difficulty, explanation.deduction_steps};
}

}  // namespace lettercross
