/*
 * Checks that an equation rewritten as a sum or product over whole numbers gives the same verdict
 * as the float check. Each case goes into row 1 of a grid, grid_relations supplies the relation,
 * and apply_op computes the value that the stated result is compared with.
 */
#include "solver/relation.hpp"

#include <gtest/gtest.h>

#include "solver/equation_check.hpp"

namespace lettercross {
namespace {

struct RelationCase {
  OpCode op;
  int left;
  int right;
  int result;
};

class RelationTest : public ::testing::TestWithParam<RelationCase> {};

// The rewritten relation over whole numbers holds exactly when the float
// check of the equation does.
TEST_P(RelationTest, HoldsExactlyWhenTheEquationDoes) {
  const RelationCase& c = GetParam();
  PuzzleGrid grid;
  grid.op.fill(c.op);
  const std::array<int, 9> values = {c.left, c.right, c.result};  // N1 N2 N3
  const Relation row1 = grid_relations(grid)[0];
  const int p = values[row1.p];
  const int q = values[row1.q];
  // A division can be tested as a product: 12 : 4 = 3 holds since 3 x 4 = 12, while 13 : 4 = 3
  // fails since 3 x 4 is not 13, matching the float 3.25.
  const bool relation_holds =
      (row1.kind == RelationKind::kSum ? p + q : p * q) == values[row1.s];

  // No case divides by 0, so apply_op overwrites this starting value each time.
  ScratchResult scratch;
  apply_op(c.op, static_cast<float>(c.left), static_cast<float>(c.right),
           scratch);
  EXPECT_EQ(relation_holds, scratch.value == static_cast<float>(c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Operators, RelationTest,
    ::testing::Values(RelationCase{OpCode::kDivide, 12, 4, 3},
                      RelationCase{OpCode::kDivide, 13, 4, 3},
                      RelationCase{OpCode::kDivide, 4, 12, 3},
                      RelationCase{OpCode::kDivide, 9999, 1, 9999},
                      RelationCase{OpCode::kSubtract, 40, 12, 28},
                      RelationCase{OpCode::kSubtract, 12, 40, 28},
                      RelationCase{OpCode::kAdd, 40, 12, 52},
                      RelationCase{OpCode::kAdd, 40, 12, 28},
                      RelationCase{OpCode::kMultiply, 99, 101, 9999},
                      RelationCase{OpCode::kMultiply, 101, 99, 9998}));

}  // namespace
}  // namespace lettercross
