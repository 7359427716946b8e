#include "solver/check_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/grid_text.hpp"
#include "solver/puzzle_generator.hpp"

namespace lettercross {
namespace {

// The step after which every letter of the relation's numbers is known.
int last_step_of(const PuzzleGrid& grid, const CheckPlan& plan,
                 const Relation& rel) {
  int last = 0;
  for (int cell : {rel.p, rel.q, rel.s}) {
    for (LetterCode code : grid.number[cell].code) {
      if (code == kPaddingZero) continue;
      const auto at = std::find(plan.order.begin(), plan.order.end(), code);
      last = std::max(last, static_cast<int>(at - plan.order.begin()) + 1);
    }
  }
  return last;
}

// Every letter gets a digit once, A, B and C first, and each relation is
// tested on its whole numbers exactly once, as soon as all their letters are
// known: the pruned search relies on that check to accept nothing but
// solutions.
void expect_complete_plan(const PuzzleGrid& grid) {
  const auto relations = grid_relations(grid);
  const CheckPlan plan = plan_checks(grid, relations);

  // The outer loops have fixed A, B and C before the walk below them starts.
  EXPECT_EQ(plan.order[0], 0);
  EXPECT_EQ(plan.order[1], 1);
  EXPECT_EQ(plan.order[2], 2);
  std::array<int, kLetterCount> sorted = plan.order;
  std::sort(sorted.begin(), sorted.end());
  for (int letter = 0; letter < kLetterCount; ++letter) {
    EXPECT_EQ(sorted[letter], letter);
  }

  for (const Relation& rel : relations) {
    int whole_checks = 0;
    for (int step = 0; step <= kLetterCount; ++step) {
      for (const ColumnCheck& check : plan.checks[step]) {
        if (check.modulus != 0 || check.relation.p != rel.p ||
            check.relation.q != rel.q || check.relation.s != rel.s) {
          continue;
        }
        ++whole_checks;
        EXPECT_EQ(step, last_step_of(grid, plan, rel));
      }
    }
    EXPECT_EQ(whole_checks, 1);
  }
}

TEST(CheckPlanTest, ExampleGrid) {
  expect_complete_plan(testing::example_grid());
}

TEST(CheckPlanTest, GeneratedGrids) {
  std::mt19937 rng(3);
  for (int i = 0; i < 50; ++i) {
    expect_complete_plan(testing::generate_puzzle(rng).grid);
  }
}

// A relation over numbers without letters is settled before any digit.
TEST(CheckPlanTest, RelationWithoutLettersIsCheckedFirst) {
  expect_complete_plan(testing::grid_from_rows(
      "0000+0000=0000", "+++", "000A+0000=000A", "000A+0000=000A"));
}

}  // namespace
}  // namespace lettercross
