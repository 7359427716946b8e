#include "solver/search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "solver/assignment.hpp"
#include "solver/grid_text.hpp"
#include "solver/recording_events.hpp"

namespace lettercross {
namespace {

using testing::grid_from_rows;
using testing::RecordingEvents;
using testing::SearchEvent;

struct ProgressCase {
  const char* name;
  std::string row1, row2;
  std::size_t count;
  SearchEvent first;
};

class ProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// Grids without solutions whose lead letters among A, B, C differ: the D
// loop runs out once for every A, B, C in their ranges, repeats included.
TEST_P(ProgressTest, OneEventForEveryTripleOfTheOuterLoops) {
  const ProgressCase& c = GetParam();
  RecordingEvents events;
  search_assignments(grid_from_rows(c.row1, "+++", c.row2, "0000+0000=0000"),
                     events);

  ASSERT_EQ(events.events.size(), c.count);
  EXPECT_EQ(events.events.front(), c.first);
  EXPECT_EQ(events.events.back(), SearchEvent::progress(9, 9, 9));
  const auto out_of_order = std::adjacent_find(
      events.events.begin(), events.events.end(),
      [](const SearchEvent& x, const SearchEvent& y) {
        return std::tie(x.a, x.b, x.c) >= std::tie(y.a, y.b, y.c);
      });
  EXPECT_EQ(out_of_order, events.events.end());
}

INSTANTIATE_TEST_SUITE_P(
    LeadLetters, ProgressTest,
    ::testing::Values(ProgressCase{"None", "000D+0000=000E", "0000+0000=0000",
                                   1000, SearchEvent::progress(0, 0, 0)},
                      ProgressCase{"A", "000A+0000=000D", "0000+0000=0000", 900,
                                   SearchEvent::progress(1, 0, 0)},
                      ProgressCase{"AB", "000A+0000=000B", "0000+0000=0000",
                                   810, SearchEvent::progress(1, 1, 0)},
                      ProgressCase{"ABC", "000A+000B=000C", "000D+0000=000E",
                                   729, SearchEvent::progress(1, 1, 1)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Two solutions: A2 B6 C3 D5 E0 F4 G8 H7 J9 K1 and A5 B3 C6 D2 E0 F7 G8 H4 J9
// K1. A and C lead, B does not.
PuzzleGrid two_solution_grid() {
  return grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000Hx000K=000H",
                        "00FD+ADBK=ABEB");
}

TEST(SearchTest, ResumesAfterASolutionAndKeepsEveryEventInPlace) {
  const Assignment first = {2, 6, 3, 5, 0, 4, 8, 7, 9, 1};
  const Assignment second = {5, 3, 6, 2, 0, 7, 8, 4, 9, 1};
  std::vector<SearchEvent> expected;
  for (int a = 1; a <= 9; ++a) {
    for (int b = 0; b <= 9; ++b) {
      for (int c = 1; c <= 9; ++c) {
        for (const Assignment& s : {first, second}) {
          if (s[0] == a && s[1] == b && s[2] == c) {
            expected.push_back(SearchEvent::found(to_digit_table(s)));
          }
        }
        expected.push_back(SearchEvent::progress(a, b, c));
      }
    }
  }

  RecordingEvents events;
  search_assignments(two_solution_grid(), events);
  EXPECT_EQ(events.events, expected);
}

// A handler that asks to stop ends the search right after its solution, on
// both ways of searching.
TEST(SearchTest, StopsWhenTheSolutionHandlerAsksTo) {
  struct StopAtSolution : RecordingEvents {
    SearchStep solution_found(const DigitTable& digits) override {
      RecordingEvents::solution_found(digits);
      return SearchStep::kStop;
    }
  };
  for (const PuzzleGrid& grid :
       {two_solution_grid(), grid_from_rows("0000?0000=0000", "+?x", "000A+0000=000A",
                                            "000A-000A=0000")}) {
    StopAtSolution events;
    EXPECT_FALSE(search_assignments(grid, events));
    EXPECT_EQ(events.solutions().size(), 1u);
    EXPECT_TRUE(events.events.back().solution);
  }
  RecordingEvents all;
  EXPECT_TRUE(search_assignments(two_solution_grid(), all));
}

// Row 1 has no operator, so what the check decides depends on the checks
// before it: only the first assignment gets past row 1 (see the exact
// search's tests). A search that ignored the carried result would accept
// every assignment.
TEST(SearchTest, GridWithoutOperatorIsSearchedWithTheCarriedResult) {
  RecordingEvents events;
  search_assignments(grid_from_rows("0000?0000=0000", "+?x", "000A+0000=000A",
                                    "000A-000A=0000"),
                     events);
  const Assignment first = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(events.solutions(), std::vector<SearchEvent>{
                                    SearchEvent::found(to_digit_table(first))});
}

}  // namespace
}  // namespace lettercross
