#include "solver/scratch_search.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/degenerate_generator.hpp"
#include "solver/grid_text.hpp"
#include "solver/loop_order_oracle.hpp"
#include "solver/packed_events.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

using testing::grid_from_rows;
using testing::PackedEvents;

// The scratch search against the plain loops, run to the end or stopped at
// a solution: the same events in the same order, and the same verdict.
void expect_as_the_loops(const PuzzleGrid& grid, std::size_t stop_at_solution = 0) {
  PackedEvents loops(stop_at_solution);
  PackedEvents fast(stop_at_solution);
  const bool loops_ran_out = testing::walk_every_assignment(grid, loops);
  EXPECT_EQ(search_scratch_grid(grid, fast), loops_ran_out);
  testing::expect_same_events(fast, loops);
}

struct ScratchCase {
  const char* name;
  PuzzleGrid grid;
  std::size_t solutions;  // as the loops find them

  friend void PrintTo(const ScratchCase& c, std::ostream* out) { *out << c.name; }
};

class ScratchSearchTest : public ::testing::TestWithParam<ScratchCase> {};

TEST_P(ScratchSearchTest, ReportsWhatTheLoopsReport) {
  const ScratchCase& c = GetParam();
  ASSERT_TRUE(scratch_result_can_matter(c.grid));
  PackedEvents loops;
  testing::walk_every_assignment(c.grid, loops);
  EXPECT_EQ(loops.solutions, c.solutions);
  expect_as_the_loops(c.grid);
  // Stopped at the first solution, and at the second: nothing after it.
  if (c.solutions > 0) expect_as_the_loops(c.grid, 1);
  if (c.solutions > 1) expect_as_the_loops(c.grid, 2);
}

// A grid whose one letter K divides column 2 and may be 0: that equation
// computes a value for some assignments only.
PuzzleGrid divisor_that_may_be_zero() {
  PuzzleGrid grid = grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000Hx000K=000H", "00FD+ADBK=ABEB");
  grid.lead.flag[9] = 0;
  return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ScratchSearchTest,
    ::testing::Values(
        // The example without the operator of column 3: it holds when N6
        // equals N9, which no assignment gives.
        ScratchCase{"ExampleWithoutColumnOperator",
                    grid_from_rows("0HEAx00BG=DHJE", "+x?", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"), 0},
        // Row 2 with "=" for its operator: N6 must equal N3.
        ScratchCase{"ExampleWithoutRowOperator",
                    grid_from_rows("0HEAx00BG=DHJE", "+x-", "0JCE=00JF=0CJB", "BECA+BKHK=HKFF"), 0},
        // Row 1 without an operator and N3 with letters: the scratch result
        // starts at 0, which no N3 with a lead letter equals.
        ScratchCase{"RowOneWithoutOperatorAndLetters",
                    grid_from_rows("0HEA?00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"), 0},
        // Row 1 without an operator and N3 = 0: the first assignment passes
        // and leaves A behind, which N3 never equals again.
        ScratchCase{"FirstCheckLeavesALetter",
                    grid_from_rows("0000?0000=0000", "+?x", "000A+0000=000A", "000A-000A=0000"), 1},
        // Every number 0, every equation a division by 0: every assignment
        // passes with the scratch result 0 it started with.
        ScratchCase{"DivisionsByZeroOnly",
                    grid_from_rows("0000:0000=0000", ":::", "0000:0000=0000", "0000:0000=0000"), 3628800},
        // Row 2 divides by 0 and compares N6 with N3, both C; column 3 then
        // makes A = 1, and B takes 2 to 8.
        ScratchCase{"DivisorWithoutLetters",
                    grid_from_rows("000A+000B=000C", "x+:", "000B:0000=000C", "000B:000B=000A"), 7 * 5040},
        ScratchCase{"DivisorThatMayBeZero", divisor_that_may_be_zero(), 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Random grids with equations that compute no value, in every place: the
// loops are the yardstick. The set must hold grids that row 1 gives no value,
// some with a letter in N3 whose digit the carried result decides, and grids
// with solutions, or it proves little.
TEST(ScratchSearchTest, RandomDegenerateGridsReportWhatTheLoopsReport) {
  std::mt19937 rng(27);
  int row1_without_value = 0;
  int row1_without_value_n3_with_letter = 0;
  int with_solutions = 0;
  for (int i = 0; i < 12; ++i) {
    const PuzzleGrid grid = testing::generate_degenerate_grid(rng);
    ASSERT_TRUE(scratch_result_can_matter(grid));
    if (equation_value_kinds(grid)[0] != ValueKind::kAlways) {
      ++row1_without_value;
      if (grid.number[2].code[kNumberWidth - 1] != kPaddingZero) ++row1_without_value_n3_with_letter;
    }
    PackedEvents loops;
    PackedEvents fast;
    EXPECT_EQ(search_scratch_grid(grid, fast), testing::walk_every_assignment(grid, loops));
    testing::expect_same_events(fast, loops);
    if (loops.solutions > 0) ++with_solutions;
  }
  EXPECT_GE(row1_without_value, 4) << "of 12";
  EXPECT_GE(row1_without_value_n3_with_letter, 2) << "of 12";
  EXPECT_GE(with_solutions, 4) << "of 12";
}

}  // namespace
}  // namespace lettercross
