// Recalling what a check concluded when it reads the same digits again, and
// where the rules stopped in a small split's cases, is only a shortcut: with
// it and without it the engine explains a few hundred generated grids word
// for word alike, slice, splits and all.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "explain/solution_slice.hpp"
#include "explain/step_text.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

std::vector<std::string> explained(const GridView& view, CheckRecall recall) {
  const Explainer explainer(view, recall);
  const Run run = explainer.run(HeldFacts{}, std::numeric_limits<std::size_t>::max());
  std::vector<std::string> texts;
  for (const StepFacts& step : solution_slice(explainer, HeldFacts{}, run).steps) texts.push_back(step_text(view, step));
  return texts;
}

TEST(ExplainCheckRecall, TheMemoChangesNoExplanation) {
  std::mt19937 rng(31);
  int compared = 0;
  for (int i = 0; i < 300; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (scratch_result_can_matter(generated.grid)) continue;
    const GridView view = view_grid(generated.grid, testing::lines_of(generated.grid));
    EXPECT_EQ(explained(view, CheckRecall::kMemo), explained(view, CheckRecall::kAfresh)) << view.equation[0].label;
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace lettercross
