#include "solver/scratch_dependence.hpp"

#include <gtest/gtest.h>

#include <string>

#include "solver/grid_text.hpp"

namespace lettercross {
namespace {

using testing::grid_from_rows;

struct DependenceCase {
  const char* name;
  std::string row1, operators, row2, row3;
  bool can_matter;
};

class ScratchDependenceTest : public ::testing::TestWithParam<DependenceCase> {
};

TEST_P(ScratchDependenceTest, OnlyEquationsThatMayProduceNoValueCount) {
  const DependenceCase& c = GetParam();
  EXPECT_EQ(scratch_result_can_matter(
                grid_from_rows(c.row1, c.operators, c.row2, c.row3)),
            c.can_matter);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ScratchDependenceTest,
    ::testing::Values(
        DependenceCase{"Example", "0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB",
                       "BECA+BKHK=HKFF", false},
        DependenceCase{"NoRowOperator", "0HEAx00BG=DHJE", "+x-",
                       "0JCE=00JF=0CJB", "BECA+BKHK=HKFF", true},
        DependenceCase{"NoColumnOperator", "0HEAx00BG=DHJE", "+x?",
                       "0JCE-00JF=0CJB", "BECA+BKHK=HKFF", true},
        // A divisor with letters starts with a lead letter: never 0.
        DependenceCase{"DivisorWithLetters", "00CG+ADBK=ADJJ", "+:+",
                       "000Hx000K=000H", "00FD+ADBK=ABEB", false},
        DependenceCase{"DivisorWithoutLetters", "000A+000B=000C",
                       "x+:", "000B:0000=000C", "000B:000B=000A", true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Should a grid arrive with a divisor whose only letter may take 0, that
// division can produce no value either.
TEST(ScratchDependenceTest, DivisorOfOneLetterThatMayBeZero) {
  PuzzleGrid grid = grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000Hx000K=000H",
                                   "00FD+ADBK=ABEB");
  grid.lead.flag[9] = 0;  // K, the divisor of column 2
  EXPECT_TRUE(scratch_result_can_matter(grid));
}

}  // namespace
}  // namespace lettercross
