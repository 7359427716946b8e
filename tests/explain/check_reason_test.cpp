// The reasons of checks that leave many combinations, on the walks of
// generated grids: each digit a check rules out has exactly one failure, and
// what a failure of a product's units claims is checked here by arithmetic
// of its own, not by the engine's walk.
#include "explain/check_reason.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "explain/place_checks.hpp"
#include "explain/step_text.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

// The units of a x b for a from `left` and b from `right` (b = a for a square).
DigitSet units_of_products(DigitSet left, DigitSet right, bool square) {
  DigitSet units = 0;
  for (int a = 0; a < 10; ++a) {
    for (int b = 0; b < 10; ++b) {
      const bool taken = (left & digit_bit(a)) != 0 && (right & digit_bit(b)) != 0 && (!square || a == b);
      if (taken) units |= digit_bit(a * b % 10);
    }
  }
  return units;
}

// What a failure of a product's units claims, checked on the digits open before the step.
void expect_units_claim_holds(const GridView& view, const StepFacts& step, const FailureGroup& group) {
  const Relation& relation = view.equation[static_cast<std::size_t>(step.deduction.equation)].relation;
  const int p = code_at(view.number[static_cast<std::size_t>(relation.p)], 0);
  const int q = code_at(view.number[static_cast<std::size_t>(relation.q)], 0);
  const int s = code_at(view.number[static_cast<std::size_t>(relation.s)], 0);
  if (group.why == DigitFailure::kNoEnding) {
    EXPECT_EQ(group.letter, s);
    const DigitSet units = units_of_products(step.before[p], step.before[q], p == q);
    EXPECT_EQ(group.endings, units);
    EXPECT_EQ(units & group.digits, 0);
  }
  if (group.why == DigitFailure::kEndingsMiss) {
    EXPECT_TRUE(group.letter == p || group.letter == q);
    const int other = group.letter == p ? q : p;
    for (DigitSet left = group.digits; left != 0; left &= left - 1) {
      const DigitSet units = units_of_products(digit_bit(lowest_digit(left)), step.before[other], p == q);
      EXPECT_EQ(units & step.before[s], 0) << kLetters[group.letter] << " = " << lowest_digit(left);
    }
  }
}

TEST(ExplainCheckReason, EveryDigitRuledOutHasOneTrueFailure) {
  std::mt19937 rng(25);
  int reasons = 0;
  int units_claims = 0;
  for (int i = 0; i < 300; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (scratch_result_can_matter(generated.grid)) continue;
    const GridView view = view_grid(generated.grid, testing::lines_of(generated.grid));
    const Explainer explainer(view);
    const lettercross::Run run = explainer.run(HeldFacts{}, std::numeric_limits<std::size_t>::max());
    for (const StepFacts& step : run.steps) {
      if (!step.reason.explained) continue;
      ++reasons;
      SCOPED_TRACE(step_text(view, step));
      Domains named{};
      for (const FailureGroup& group : step.reason.groups) {
        for (int letter = 0; letter < kLetterCount; ++letter) {
          const bool its = group.letter == letter || (group.letter < 0 && (group.repeaters & (1u << letter)) != 0);
          if (!its) continue;
          // A group said for several letters names a digit some of them lose.
          const DigitSet ruled_out = step.before[letter] & static_cast<DigitSet>(~step.deduction.after[letter]);
          if (group.letter >= 0) {
            EXPECT_EQ(named[letter] & group.digits, 0) << kLetters[letter];
          }
          named[letter] |= group.digits & ruled_out;
        }
        if (group.why == DigitFailure::kNoEnding || group.why == DigitFailure::kEndingsMiss) {
          ++units_claims;
          expect_units_claim_holds(view, step, group);
        }
      }
      for (int letter = 0; letter < kLetterCount; ++letter) {
        const DigitSet ruled_out = step.before[letter] & static_cast<DigitSet>(~step.deduction.after[letter]);
        const bool times_one = std::any_of(step.reason.groups.begin(), step.reason.groups.end(),
                                           [](const FailureGroup& g) { return g.why == DigitFailure::kTimesOne; });
        // "a factor 1 ..." names no letter: a factor's 1 may rest on it.
        const DigitSet named_here = named[letter] | (times_one ? digit_bit(1) : DigitSet{0});
        EXPECT_EQ(ruled_out & static_cast<DigitSet>(~named_here), 0) << kLetters[letter];
      }
    }
  }
  // The sample holds reasons, and units claims among them.
  EXPECT_GT(reasons, 20);
  EXPECT_GT(units_claims, 10);
}

}  // namespace
}  // namespace lettercross
