// The checks try the letters of a tail from the units up, cut a tail that
// already fails, compute a place's result digit from the terms, keep the
// numbers' values as they go and read a sum's column or a product's units
// of three letters a set of digits at a time: on the states real
// explanations pass through, and on those states narrowed at random, every
// check concludes exactly what it concludes trying its letters one by one
// in reading order, with nothing cut.
#include "explain/place_checks.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

// The same check walked in reading order with nothing cut, one combination
// at a time.
PlaceCheck in_reading_order(const PlaceCheck& check) {
  PlaceCheck plain = check;
  plain.order = WalkOrder{};
  plain.order.letters = check.letters;
  plain.column_sets.reset();
  plain.unit_sets.reset();
  plain.tail_weights.reset();
  return plain;
}

// `state` with each open digit kept at random, and each carry of a sum
// known at random: the few digits and settled carries of late steps and
// of the cases of splits, which clashes and short lists come from.
HeldFacts narrowed(const HeldFacts& state, std::mt19937& rng) {
  HeldFacts narrow = state;
  std::bernoulli_distribution keep(0.6);
  for (DigitSet& digits : narrow.digits) {
    for (int digit = 0; digit < 10; ++digit) {
      if ((digits & digit_bit(digit)) != 0 && !keep(rng)) digits &= static_cast<DigitSet>(~digit_bit(digit));
    }
  }
  std::uniform_int_distribution<int> carry(-1, 1);
  for (auto& places : narrow.carries) {
    for (std::size_t place = 1; place < places.size(); ++place) places[place] = static_cast<signed char>(carry(rng));
  }
  return narrow;
}

void expect_same(const std::optional<Deduction>& cut, const std::optional<Deduction>& plain) {
  ASSERT_EQ(cut.has_value(), plain.has_value());
  if (!cut) return;
  EXPECT_EQ(cut->after, plain->after);
  const CheckFacts& cut_check = std::get<CheckFacts>(cut->facts);
  const CheckFacts& plain_check = std::get<CheckFacts>(plain->facts);
  EXPECT_EQ(cut_check.combinations, plain_check.combinations);
  EXPECT_EQ(cut_check.shown, plain_check.shown);
  EXPECT_EQ(cut_check.shown_carry_in, plain_check.shown_carry_in);
  EXPECT_EQ(cut->settled, plain->settled);
  EXPECT_EQ(cut_check.clash_holder, plain_check.clash_holder);
}

TEST(PlaceChecks, CuttingATailOrReadingSetsConcludesWhatTryingEveryCombinationDoes) {
  std::mt19937 rng(97);
  int compared = 0;
  int read_by_sets = 0;
  for (int i = 0; i < 2000; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (scratch_result_can_matter(generated.grid)) continue;
    const GridView view = view_grid(generated.grid, testing::lines_of(generated.grid));
    const HeldFacts start{open_domains(), no_carry_facts()};
    const lettercross::Run run = Explainer(view).run(start, 60);
    HeldFacts state = start;
    for (const StepFacts& step : run.steps) {
      state.digits = step.before;
      const HeldFacts narrow = narrowed(state, rng);
      for (const PlaceCheck& check : place_checks(view, state.digits)) {
        SCOPED_TRACE(view.equation[static_cast<std::size_t>(check.equation)].label);
        for (const HeldFacts* facts : std::array<const HeldFacts*, 2>{&state, &narrow}) {
          expect_same(run_check(view, facts->digits, facts->carries, check, 20000),
                      run_check(view, facts->digits, facts->carries, in_reading_order(check), 20000));
        }
        ++compared;
        if (check.column_sets || check.unit_sets) ++read_by_sets;
      }
      if (step.kind == StepKind::kDeduction) apply_deduction(step.deduction, state);
    }
  }
  EXPECT_GT(compared, 100000);
  EXPECT_GT(read_by_sets, 10000);
}

}  // namespace
}  // namespace lettercross
