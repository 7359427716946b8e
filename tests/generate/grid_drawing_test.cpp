// The sets the generator draws operators from are the ones that close: a
// change to the drawing that left a listed set without grids would make the
// generator spend its draws there for nothing.
#include "generate/grid_drawing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "generate/number_grid.hpp"

namespace lettercross {
namespace {

TEST(GridDrawing, EveryListedSetGivesGrids) {
  constexpr OpCode kKinds[] = {OpCode::kMultiply, OpCode::kAdd, OpCode::kSubtract, OpCode::kDivide};
  int listed = 0;
  for (int code = 0; code < 4 * 4 * 4 * 4 * 4 * 4; ++code) {
    GridOperators ops{};
    std::string typed;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      ops[i] = kKinds[(code >> (2 * i)) % 4];
      typed += op_char(ops[i]);
    }
    if (grid_drawing(ops) == GridDrawing::kRarelyCloses) continue;
    ++listed;
    RandomSource random(static_cast<std::uint64_t>(code));
    int draws = 0;
    std::optional<GridNumbers> numbers;
    // A listed set gave five grids in 40,000 draws in each of two streams.
    for (; draws < 100000 && !numbers; ++draws) numbers = draw_numbers(ops, random);
    ASSERT_TRUE(numbers.has_value()) << typed;
    EXPECT_TRUE(numbers_follow_rules(ops, *numbers)) << typed;
  }
  EXPECT_GT(listed, 300);
}

}  // namespace
}  // namespace lettercross
