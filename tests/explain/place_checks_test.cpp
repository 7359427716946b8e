// The checks try the letters of a tail from the units up, cut a tail that
// already fails and compute a place's result digit from the terms: on the
// states real explanations pass through, every check concludes exactly what
// it concludes trying its letters one by one in reading order, with nothing
// cut.
#include "explain/place_checks.hpp"

#include <gtest/gtest.h>

#include <random>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

// The same check walked in reading order with nothing cut.
PlaceCheck in_reading_order(const PlaceCheck& check) {
  PlaceCheck plain = check;
  plain.order = WalkOrder{};
  plain.order.letters = check.letters;
  return plain;
}

void expect_same(const std::optional<Deduction>& cut, const std::optional<Deduction>& plain) {
  ASSERT_EQ(cut.has_value(), plain.has_value());
  if (!cut) return;
  EXPECT_EQ(cut->after, plain->after);
  EXPECT_EQ(cut->combinations, plain->combinations);
  EXPECT_EQ(cut->shown, plain->shown);
  EXPECT_EQ(cut->shown_carry_in, plain->shown_carry_in);
  EXPECT_EQ(cut->settled, plain->settled);
  EXPECT_EQ(cut->clash_holder, plain->clash_holder);
}

TEST(PlaceChecks, CuttingATailConcludesWhatTryingEveryCombinationDoes) {
  std::mt19937 rng(97);
  int compared = 0;
  for (int i = 0; i < 120; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (scratch_result_can_matter(generated.grid)) continue;
    const GridView view = view_grid(generated.grid, testing::lines_of(generated.grid));
    const HeldFacts start{open_domains(), no_carry_facts()};
    const lettercross::Run run = Explainer(view).run(start, 60);
    HeldFacts state = start;
    for (const StepFacts& step : run.steps) {
      state.digits = step.before;
      for (const PlaceCheck& check : place_checks(view, state.digits)) {
        if (check.shape == CheckShape::kColumn) continue;
        SCOPED_TRACE(view.equation[static_cast<std::size_t>(check.equation)].label);
        expect_same(run_check(view, state.digits, state.carries, check, 20000),
                    run_check(view, state.digits, state.carries, in_reading_order(check), 20000));
        ++compared;
      }
      if (step.kind == StepKind::kDeduction) apply_deduction(step.deduction, state);
    }
  }
  EXPECT_GT(compared, 5000);
}

}  // namespace
}  // namespace lettercross
