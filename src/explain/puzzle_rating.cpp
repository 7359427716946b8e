#include "explain/puzzle_rating.hpp"

#include <limits>
#include <utility>

#include "explain/explainer.hpp"
#include "explain/grid_view.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

// The equations' names are not needed to rate: the codes stand in for the lines.
GridView rating_view(const PuzzleGrid& grid) { return view_grid(grid, PuzzleLines{}); }

// The level, walking only until it passes `ceiling` or reaches the top: a
// level never falls as steps are added, so a puzzle already above the
// ceiling needs no more steps. Past the ceiling, the level given is where the
// walk stopped.
std::optional<Difficulty> level_up_to(const PuzzleGrid& grid, Difficulty ceiling) {
  if (scratch_result_can_matter(grid)) return std::nullopt;
  const GridView view = rating_view(grid);
  DifficultyFeatures features;
  Explainer(view, CheckRecall::kMemo, StepUse::kRated)
      .run(HeldFacts{}, std::numeric_limits<std::size_t>::max(), [&](const StepFacts& step) {
        add_step(features, step);
        return features.level <= ceiling && features.level != Difficulty::kExpert;
      });
  return features.level;
}

}  // namespace

std::optional<RatedSolution> rate_and_solve(const PuzzleGrid& grid) {
  // Checked first so that such a grid costs no search here.
  if (scratch_result_can_matter(grid)) return std::nullopt;
  const GridView view = rating_view(grid);
  Explainer explainer(view, CheckRecall::kMemo, StepUse::kRated);
  // A puzzle with several solutions or none mostly shows it only once the
  // walk splits, trying case after case; the search tells it for a small
  // part of that, and costs the few puzzles that do need a split little.
  explainer.ask_before_splitting([&] { return survey_solutions(grid, 0, 2).count == 1; });
  const Run run = explainer.run(HeldFacts{}, std::numeric_limits<std::size_t>::max());
  if (run.end != RunEnd::kUnique) return std::nullopt;
  RatedSolution rated;
  for (const StepFacts& step : run.steps) add_step(rated.features, step);
  const Domains& known = run.steps.back().after;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    rated.solution[letter] = static_cast<std::uint8_t>(lowest_digit(known[letter]));
  }
  return rated;
}

std::optional<DifficultyFeatures> rate_puzzle(const PuzzleGrid& grid) {
  std::optional<RatedSolution> rated = rate_and_solve(grid);
  if (!rated) return std::nullopt;
  return std::move(rated->features);
}

std::optional<Difficulty> rate_level(const PuzzleGrid& grid) { return level_up_to(grid, Difficulty::kExpert); }

bool rates_at(const PuzzleGrid& grid, Difficulty level) {
  const std::optional<Difficulty> rated = level_up_to(grid, level);
  return rated && *rated == level;
}

}  // namespace lettercross
