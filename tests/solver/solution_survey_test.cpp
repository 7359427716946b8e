#include "solver/solution_survey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "solver/exact_search.hpp"
#include "solver/grid_text.hpp"
#include "solver/puzzle_generator.hpp"

namespace lettercross {
namespace {

using testing::grid_from_rows;

// The survey as the loops themselves give it: every assignment in loop order,
// the first `max_listed` solutions listed.
class LoopSurvey : public SearchEvents {
 public:
  explicit LoopSurvey(std::size_t max_listed) : max_listed_(max_listed) {}
  void d_loop_done(int, int, int) override {}
  SearchStep solution_found(const DigitTable& digits) override {
    ++survey.count;
    if (survey.listed.size() < max_listed_) survey.listed.push_back(digits);
    for (int letter = 0; letter < kLetterCount; ++letter) {
      survey.digits_taken[letter] |= 1u << static_cast<int>(digits.digit[letter]);
    }
    return SearchStep::kGoOn;
  }
  SolutionSurvey survey;

 private:
  std::size_t max_listed_;
};

// The loops are run once, listing the most asked for; each smaller list is
// the start of it.
void expect_same_survey(const PuzzleGrid& grid, std::initializer_list<std::size_t> max_listed,
                        const std::string& name) {
  LoopSurvey loops(std::max(max_listed));
  search_exact(grid, loops);
  for (const std::size_t most : max_listed) {
    const SolutionSurvey fast = survey_solutions(grid, most);
    EXPECT_EQ(fast.count, loops.survey.count) << name;
    EXPECT_EQ(fast.digits_taken, loops.survey.digits_taken) << name;
    ASSERT_EQ(fast.listed.size(), std::min(most, loops.survey.listed.size())) << name;
    for (std::size_t i = 0; i < fast.listed.size(); ++i) {
      EXPECT_EQ(fast.listed[i].digit, loops.survey.listed[i].digit) << name << ", solution " << i;
    }
  }
}

struct SurveyCase {
  const char* name;
  PuzzleGrid grid;
};

// Grids the surveys of --check, --generate and the rating meet: the walk
// that ignores loop order must still list the loops' first solutions.
TEST(SolutionSurveyTest, ListsAndCountsWhatTheLoopsFind) {
  const SurveyCase cases[] = {
      // 24 solutions under each of 210 triples, found by a walk that gives
      // D, E and F their digits first.
      {"EveryTriple", grid_from_rows("000Dx000D=000D", "+x+", "000D+000D=000E", "000E+000D=000F")},
      // H, J and K first in the walk, last in the loops.
      {"WalkOrderIsNotLoopOrder", grid_from_rows("000H+000J=000K", "+++", "0000+0000=0000", "000H+000J=000K")},
      // Every column restates a row.
      {"ColumnsRestateRows", grid_from_rows("CBAJ+00HK=CDBA", "--+", "00HK-00HK=0000", "CDBA-00HK=CBAJ")},
      // No operator in column 3 and a division by a number that can be 0:
      // the outcome of a check depends on the checks before it.
      {"ScratchDependent", grid_from_rows("0HEAx00BG=DHJE", "+x?", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF")},
      {"DivisionByZeroField", grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000H:0000=000H", "00FD+ADBK=ABEB")},
      {"Example", testing::example_grid()},
  };
  for (const SurveyCase& c : cases) {
    expect_same_survey(c.grid, {0, 1, 10}, c.name);
  }
}

TEST(SolutionSurveyTest, GeneratedGridsMatchTheLoops) {
  std::mt19937 rng(424242);
  for (int i = 0; i < 15; ++i)
    expect_same_survey(testing::generate_puzzle(rng).grid, {3}, "puzzle " + std::to_string(i));
}

// Telling one solution from several needs only two.
TEST(SolutionSurveyTest, StopsAtTheCountAskedFor) {
  const PuzzleGrid crowded = grid_from_rows("0000+0000=0000", "+++", "0000+0000=0000", "0000+0000=0000");
  EXPECT_EQ(survey_solutions(crowded, 0, 2).count, 2);
  EXPECT_EQ(survey_solutions(testing::example_grid(), 0, 2).count, 1);
}

}  // namespace
}  // namespace lettercross
