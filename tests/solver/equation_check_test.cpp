#include "solver/equation_check.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "solver/grid_text.hpp"

namespace lettercross {
namespace {

using testing::grid_from_rows;

struct ApplyCase {
  OpCode op;
  float left;
  float right;
  float before;
  float after;

  friend std::ostream& operator<<(std::ostream& out, const ApplyCase& c) {
    return out << "op " << static_cast<int>(c.op) << " on " << c.left << ", "
               << c.right << " with " << c.before;
  }
};

class ApplyOpTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyOpTest, StoresTheOutcomeOrKeepsTheOldValue) {
  const ApplyCase& c = GetParam();
  ScratchResult scratch{c.before};
  apply_op(c.op, c.left, c.right, scratch);
  EXPECT_EQ(scratch.value, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, ApplyOpTest,
    ::testing::Values(
        ApplyCase{OpCode::kDivide, 12, 4, 0, 3},
        ApplyCase{OpCode::kDivide, 13, 4, 0, 3.25f},
        ApplyCase{OpCode::kSubtract, 40, 12, 0, 28},
        ApplyCase{OpCode::kSubtract, 12, 40, 0, -28},  // left minus right
        ApplyCase{OpCode::kAdd, 9999, 1, 0, 10000},
        ApplyCase{OpCode::kMultiply, 99, 101, 0, 9999},
        // Beyond 2^24 a product is rounded, never down into four digits.
        ApplyCase{OpCode::kMultiply, 9999, 9998, 0, 99970000},
        ApplyCase{OpCode::kDivide, 12, 0, 7.5f, 7.5f},
        ApplyCase{OpCode::kNone, 12, 4, 7.5f, 7.5f},
        ApplyCase{static_cast<OpCode>(9), 12, 4, 7.5f, 7.5f}));

// A1 B2 C3 D4 E5 F6 G7 H8 J9 K0: not a search assignment, just digits that
// make the small grids below easy to follow.
DigitTable counting_digits() {
  DigitTable table;
  for (int letter = 0; letter < 10; ++letter) {
    table.digit[letter] = static_cast<float>((letter + 1) % 10);
  }
  return table;
}

// The example's solution A5 B1 C7 D3 E0 F9 G6 H2 J8 K4.
DigitTable example_solution() {
  DigitTable table;
  const float digits[] = {5, 1, 7, 3, 0, 9, 6, 2, 8, 4};
  for (int letter = 0; letter < 10; ++letter)
    table.digit[letter] = digits[letter];
  return table;
}

struct CheckCase {
  const char* name;
  std::string row1, operators, row2, row3;
  DigitTable digits;
  float before;
  bool holds;
  float after;
};

class CheckEquationsTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckEquationsTest, DecidesAndLeavesTheScratchResult) {
  const CheckCase& c = GetParam();
  const PuzzleGrid grid = grid_from_rows(c.row1, c.operators, c.row2, c.row3);
  ScratchResult scratch{c.before};
  EXPECT_EQ(check_equations(grid, c.digits, scratch), c.holds);
  EXPECT_EQ(scratch.value, c.after);
}

DigitTable swap_digits(DigitTable table, int x, int y) {
  std::swap(table.digit[x], table.digit[y]);
  return table;
}

// Row 2 divides by a field without letters (or has no operator), so it is
// compared with the 3 that row 1 left behind; the other equations hold:
// 1+2=3, 3:3=1, 2:2=1, 1x2=2, 2+0=2.
INSTANTIATE_TEST_SUITE_P(
    Grids, CheckEquationsTest,
    ::testing::Values(
        // The last equation, column 2, leaves BKHK = 1424.
        CheckCase{"ExampleSolution", "0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB",
                  "BECA+BKHK=HKFF", example_solution(), 0, true, 1424},
        // A and E swapped: row 1 computes 250 x 16 = 4000, DHJE is 3285.
        CheckCase{"ExampleOtherDigits", "0HEAx00BG=DHJE", "+x-",
                  "0JCE-00JF=0CJB", "BECA+BKHK=HKFF",
                  swap_digits(example_solution(), 0, 4), 0, false, 4000},
        CheckCase{"DivisionByEmptyFieldMatchesEarlierResult", "000A+000B=000C",
                  "x+:", "000B:0000=000C", "000B:000B=000A", counting_digits(),
                  0, true, 2},
        CheckCase{"DivisionByEmptyFieldDiffersFromEarlierResult",
                  "000A+000B=000C", "x+:", "000B:0000=000D", "000B:000B=000A",
                  counting_digits(), 0, false, 3},
        CheckCase{"NoOperatorMatchesEarlierResult", "000A+000B=000C",
                  "x+:", "000B?0000=000C", "000B:000B=000A", counting_digits(),
                  0, true, 2},
        CheckCase{"NoOperatorDiffersFromEarlierResult", "000A+000B=000C",
                  "x+:", "000B?0000=000D", "000B:000B=000A", counting_digits(),
                  0, false, 3},
        // Row 1 produces nothing, so on the first check it is compared with
        // the starting 0: it holds exactly when its result has no letters.
        CheckCase{"FirstCheckEmptyResult", "000A?000A=0000", "+++",
                  "0000+0000=0000", "000A-000A=0000", counting_digits(), 0,
                  true, 1},
        CheckCase{"FirstCheckResultWithLetters", "000A?000A=000C", "+++",
                  "0000+0000=0000", "000A-000A=0000", counting_digits(), 0,
                  false, 0},
        // Later, it meets whatever the check before left behind.
        CheckCase{"LaterCheckMeetsCarriedValue", "000A?000A=0000", "+++",
                  "0000+0000=0000", "000A-000A=0000", counting_digits(), 5,
                  false, 5},
        CheckCase{"LaterCheckMatchesCarriedValue", "000A?000A=000E", "+++",
                  "0000+0000=0000", "000A?000A=000E", counting_digits(), 5,
                  true, 1}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lettercross
