#include "generate/number_grid.hpp"

#include <gtest/gtest.h>

namespace lettercross {
namespace {

constexpr OpCode kX = OpCode::kMultiply;
constexpr OpCode kPlus = OpCode::kAdd;
constexpr OpCode kMinus = OpCode::kSubtract;
constexpr OpCode kBy = OpCode::kDivide;

struct RelationCase {
  const char* name;
  GridOperators ops;  // rows 1-3, then columns 1-3
  GridNumbers numbers;
  bool all_differ;
};

// Grids whose six equations all hold: a column that states a row's or
// another column's fact again, read backwards, leaves fewer than six facts.
TEST(NumberGridTest, SixDifferentRelations) {
  const RelationCase cases[] = {
      {"AllDiffer", {kPlus, kPlus, kBy, kPlus, kX, kMinus}, {60, 2, 62, 36, 2, 38, 96, 4, 24}, true},
      // 5438 + 26 = 5464 and 5464 - 26 = 5438, and so for every column.
      {"EveryColumnRestatesARow",
       {kPlus, kPlus, kMinus, kPlus, kMinus, kMinus},
       {5438, 26, 5464, 20, 6, 26, 5458, 20, 5438},
       false},
      // Column 2: 33 - 15 = 18 undoes column 1: 15 + 18 = 33.
      {"DifferenceUndoesSum", {kPlus, kMinus, kPlus, kPlus, kMinus, kPlus}, {15, 33, 48, 18, 15, 3, 33, 18, 51}, false},
      // Row 2: 32 : 2 = 16 undoes column 3: 2 x 16 = 32.
      {"QuotientUndoesProduct", {kBy, kBy, kPlus, kMinus, kMinus, kX}, {44, 22, 2, 32, 2, 16, 12, 20, 32}, false},
  };
  for (const RelationCase& c : cases) EXPECT_EQ(relations_all_differ(c.ops, c.numbers), c.all_differ) << c.name;
}

// A grid that keeps every other rule - the equations, the lengths of the rows,
// all ten digits - but whose columns restate its rows is refused.
TEST(NumberGridTest, RulesRefuseAGridWhoseColumnsRestateItsRows) {
  const GridOperators ops = {kMinus, kPlus, kMinus, kMinus, kPlus, kMinus};
  const GridNumbers restating = {1406, 99, 1307, 99, 86, 185, 1307, 185, 1122};
  EXPECT_FALSE(numbers_follow_rules(ops, restating));
}

// With differences and quotients in rows 2 and 3 and columns 2 and 3 the grid
// is built from its corner and closes by construction, whatever row 1 and
// column 1 hold: such draws give grids often, every one keeping all the
// rules. Row 1 and column 1 take each way of agreeing on N1: both build it,
// one builds it and the other is a sum or product, neither builds it.
TEST(NumberGridTest, GridsBuiltFromTheCornerCloseOften) {
  const GridOperators cases[] = {
      {kMinus, kBy, kBy, kMinus, kBy, kMinus},  {kMinus, kBy, kBy, kMinus, kMinus, kBy},
      {kMinus, kBy, kMinus, kMinus, kBy, kBy},  {kMinus, kMinus, kBy, kMinus, kBy, kBy},
      {kPlus, kMinus, kMinus, kMinus, kBy, kBy}, {kPlus, kBy, kMinus, kMinus, kBy, kBy},
      {kMinus, kBy, kBy, kPlus, kMinus, kMinus}, {kPlus, kMinus, kMinus, kPlus, kBy, kBy},
      {kPlus, kBy, kBy, kPlus, kMinus, kMinus},  {kPlus, kMinus, kMinus, kX, kBy, kMinus},
      {kX, kBy, kMinus, kPlus, kMinus, kMinus},
  };
  for (const GridOperators& ops : cases) {
    RandomSource random(5);
    int grids = 0;
    for (int draw = 0; draw < 400; ++draw) {
      const std::optional<GridNumbers> numbers = draw_numbers(ops, random);
      if (!numbers) continue;
      ++grids;
      EXPECT_TRUE(numbers_follow_rules(ops, *numbers)) << "draw " << draw;
    }
    EXPECT_GE(grids, 10) << "operators " << static_cast<int>(ops[0]) << static_cast<int>(ops[1])
                         << static_cast<int>(ops[2]) << static_cast<int>(ops[3]) << static_cast<int>(ops[4])
                         << static_cast<int>(ops[5]);
  }
}

}  // namespace
}  // namespace lettercross
