// The quadratic that closes a grid against the plain way: trying every N5.
#include "generate/closing_number.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace lettercross {
namespace {

std::vector<int> closing_by_trial(const GridOperators& ops, const GridNumbers& numbers) {
  std::vector<int> found;
  for (int n5 = 1; n5 <= kLargestNumber; ++n5) {
    GridNumbers trial = numbers;
    if (closes_grid(ops, trial, n5)) found.push_back(n5);
  }
  return found;
}

TEST(ClosingNumbers, FindsEveryN5ThatTrialFindsForEachOperatorChain) {
  // N1, N2 and N4 with many divisors and small enough that each operator
  // gives N3 and N7 values; every choice of the operators.
  constexpr OpCode kKinds[] = {OpCode::kMultiply, OpCode::kAdd, OpCode::kSubtract, OpCode::kDivide};
  const std::array<int, 3> kDrawn[] = {{840, 12, 60}, {360, 24, 36}, {1260, 42, 18}};
  int closed = 0;
  int everywhere = 0;
  for (int chain = 0; chain < 3 * 4 * 4 * 4 * 4 * 4; ++chain) {
    const std::array<int, 3>& drawn = kDrawn[chain / 1024];
    const auto kind = [&](int place) { return kKinds[(chain >> (2 * place)) % 4]; };
    // op1 and op4 alike; op2, op3, op5 and op6 each of the four.
    const GridOperators ops = {kind(0), kind(1), kind(2), kind(0), kind(3), kind(4)};
    GridNumbers numbers{};
    numbers[0] = drawn[0];
    numbers[1] = drawn[1];
    numbers[3] = drawn[2];
    numbers[2] = combine_numbers(ops[0], numbers[0], numbers[1]);
    numbers[6] = combine_numbers(ops[3], numbers[0], numbers[3]);
    const ClosingNumbers closing = closing_numbers(ops, numbers);
    if (closing.every_number) {
      ++everywhere;
      continue;
    }
    const std::vector<int> expected = closing_by_trial(ops, numbers);
    EXPECT_EQ(closing.numbers, expected) << "chain " << chain;
    closed += expected.empty() ? 0 : 1;
  }
  // The comparison saw grids close, and grids that close for any N5.
  EXPECT_GT(closed, 20);
  EXPECT_GT(everywhere, 0);
}

TEST(ClosingNumbers, SumsAndDifferencesCloseForEveryN5) {
  // Column 3 and row 3 both reach N1 + N2 + N4 + N5.
  const GridOperators ops = {OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd};
  GridNumbers numbers = {120, 45, 165, 300, 0, 0, 420, 0, 0};
  EXPECT_TRUE(closing_numbers(ops, numbers).every_number);
  EXPECT_TRUE(closes_grid(ops, numbers, 17));
  EXPECT_EQ(numbers[8], 120 + 45 + 300 + 17);
}

}  // namespace
}  // namespace lettercross
