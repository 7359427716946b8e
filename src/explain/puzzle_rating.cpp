#include "explain/puzzle_rating.hpp"

#include <limits>

#include "explain/explainer.hpp"
#include "explain/grid_view.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

// The equations' names are not needed to rate: the codes stand in for the lines.
GridView rating_view(const PuzzleGrid& grid) { return view_grid(grid, PuzzleLines{}); }

}  // namespace

std::optional<DifficultyFeatures> rate_puzzle(const PuzzleGrid& grid) {
  // Checked first so that such a grid costs no search here.
  if (scratch_result_can_matter(grid)) return std::nullopt;
  const GridView view = rating_view(grid);
  const Run run = Explainer(view).run(ReasoningState{open_domains(), no_carry_facts()},
                                      std::numeric_limits<std::size_t>::max());
  if (run.end != RunEnd::kUnique) return std::nullopt;
  DifficultyFeatures features;
  for (const StepFacts& step : run.steps) add_step(features, step);
  return features;
}

std::optional<Difficulty> rate_level(const PuzzleGrid& grid) {
  if (scratch_result_can_matter(grid)) return std::nullopt;
  const GridView view = rating_view(grid);
  DifficultyFeatures features;
  Explainer(view).run(ReasoningState{open_domains(), no_carry_facts()}, std::numeric_limits<std::size_t>::max(),
                      [&](const StepFacts& step) {
                        add_step(features, step);
                        return features.level != Difficulty::kExpert;
                      });
  return features.level;
}

}  // namespace lettercross
