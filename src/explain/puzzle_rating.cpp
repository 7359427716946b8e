#include "explain/puzzle_rating.hpp"

#include <limits>

#include "explain/explainer.hpp"
#include "explain/grid_view.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {

std::optional<PuzzleRating> rate_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines) {
  // Checked first so that such a grid costs no search here.
  if (scratch_result_can_matter(grid)) return std::nullopt;
  // The engine alone: the open letters of a puzzle with several solutions,
  // which cost a search, are of no use to a rating.
  const GridView view = view_grid(grid, lines);
  const Explanation explanation = Explainer(view).run(open_domains(), std::numeric_limits<std::size_t>::max());
  if (explanation.outcome != Outcome::kUnique) return std::nullopt;
  return PuzzleRating{explanation.difficulty, explanation.deduction_steps};
}

}  // namespace lettercross
