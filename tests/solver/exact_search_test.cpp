#include "solver/exact_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/assignment.hpp"
#include "solver/grid_text.hpp"
#include "solver/recording_events.hpp"

namespace lettercross {
namespace {

using testing::RecordingEvents;
using testing::SearchEvent;

// The solution stands directly before the progress event of its A, B, C.
void expect_solution_before_progress(const RecordingEvents& events,
                                     const Assignment& digits) {
  const SearchEvent solution = SearchEvent::found(to_digit_table(digits));
  const auto at =
      std::find(events.events.begin(), events.events.end(), solution);
  ASSERT_NE(at, events.events.end());
  ASSERT_NE(at + 1, events.events.end());
  EXPECT_EQ(*(at + 1), SearchEvent::progress(digits[0], digits[1], digits[2]));
}

TEST(ExactSearchTest, FindsTheExampleSolutionInItsPlace) {
  RecordingEvents events;
  search_exact(testing::example_grid(), events);

  const Assignment solution = {5, 1, 7, 3, 0, 9, 6, 2, 8, 4};
  EXPECT_EQ(
      events.solutions(),
      std::vector<SearchEvent>{SearchEvent::found(to_digit_table(solution))});
  expect_solution_before_progress(events, solution);
  // A is free, B and C lead: 10 x 9 x 9 progress events plus the solution.
  EXPECT_EQ(events.events.size(), 811u);
}

// Row 1 has no operator and only empty fields, so it holds exactly when the
// scratch result is 0. The other five equations hold for every assignment,
// the last one leaving A behind. The first assignment tested therefore
// passes, and from then on A (never 0, a lead letter) sits in the scratch
// result and row 1 fails every later check.
TEST(ExactSearchTest, CarriesTheScratchResultFromCheckToCheck) {
  RecordingEvents events;
  search_exact(testing::grid_from_rows("0000?0000=0000", "+?x",
                                       "000A+0000=000A", "000A-000A=0000"),
               events);

  const Assignment first = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(events.solutions(), std::vector<SearchEvent>{
                                    SearchEvent::found(to_digit_table(first))});
  expect_solution_before_progress(events, first);
}

}  // namespace
}  // namespace lettercross
