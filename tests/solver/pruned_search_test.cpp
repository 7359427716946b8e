#include "solver/pruned_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "solver/equation_check.hpp"
#include "solver/exact_search.hpp"
#include "solver/grid_text.hpp"
#include "solver/packed_events.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/recording_events.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

using testing::generate_puzzle;
using testing::grid_from_rows;
using testing::PackedEvents;
using testing::RecordingEvents;

// An assignment the loops would test, and accept with a check that has no
// earlier result to depend on.
bool is_solution(const PuzzleGrid& grid, const Assignment& digits) {
  Assignment sorted = digits;
  std::sort(sorted.begin(), sorted.end());
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (sorted[letter] != letter) return false;
    if (digits[letter] < grid.lead.flag[letter]) return false;
  }
  ScratchResult scratch;
  return check_equations(grid, to_digit_table(digits), scratch);
}

// Cheap enough for many puzzles: a pruning test that rejects a true column
// loses the assignment the puzzle was made from, and one that lets through
// too much, or ignores a lead letter, yields a false solution.
TEST(PrunedSearchTest, FindsOnlySolutionsAndTheOneEachPuzzleWasMadeFrom) {
  std::mt19937 rng(20240611);
  for (int i = 0; i < 300; ++i) {
    const testing::GeneratedPuzzle puzzle = generate_puzzle(rng);
    ASSERT_FALSE(scratch_result_can_matter(puzzle.grid));
    RecordingEvents events;
    EXPECT_TRUE(search_pruned(puzzle.grid, events));
    std::vector<Assignment> solutions;
    for (const testing::SearchEvent& found : events.solutions()) {
      Assignment digits{};
      for (int letter = 0; letter < kLetterCount; ++letter) {
        digits[letter] = static_cast<std::uint8_t>(found.digits.digit[letter]);
      }
      solutions.push_back(digits);
    }
    EXPECT_NE(std::find(solutions.begin(), solutions.end(), puzzle.digits),
              solutions.end())
        << "puzzle " << i;
    for (const Assignment& digits : solutions) {
      EXPECT_TRUE(is_solution(puzzle.grid, digits)) << "puzzle " << i;
    }
  }
}

// The exact search walks the loops one assignment after another; the pruned
// one must report the same solutions and progress events in the same order.
TEST(PrunedSearchTest, ReportsExactlyWhatTheExactSearchReports) {
  std::mt19937 rng(7);
  int with_several_solutions = 0;
  for (int i = 0; i < 10; ++i) {
    const testing::GeneratedPuzzle puzzle = generate_puzzle(rng);
    RecordingEvents exact;
    RecordingEvents pruned;
    search_exact(puzzle.grid, exact);
    search_pruned(puzzle.grid, pruned);
    ASSERT_EQ(pruned.events, exact.events) << "puzzle " << i;
    if (exact.solutions().size() > 1) ++with_several_solutions;
  }
  EXPECT_GE(with_several_solutions, 3);
}

struct CrowdedCase {
  const char* name;
  PuzzleGrid grid;
  std::size_t stop_at_solution;  // 0: run to the end
  std::size_t solutions;

  friend void PrintTo(const CrowdedCase& c, std::ostream* out) { *out << c.name; }
};

class CrowdedGridTest : public ::testing::TestWithParam<CrowdedCase> {};

// Grids where one triple holds thousands of solutions, or every triple holds
// some: each triple's walk must give all of them, sorted, before its progress
// event, and stopping must end the search right after the solution asked.
TEST_P(CrowdedGridTest, ReportsExactlyWhatTheExactSearchReports) {
  const CrowdedCase& c = GetParam();
  ASSERT_FALSE(scratch_result_can_matter(c.grid));
  PackedEvents exact(c.stop_at_solution);
  PackedEvents pruned(c.stop_at_solution);
  const bool exact_ran_out = search_exact(c.grid, exact);
  EXPECT_EQ(search_pruned(c.grid, pruned), exact_ran_out);
  EXPECT_EQ(exact_ran_out, c.stop_at_solution == 0);
  EXPECT_EQ(exact.solutions, c.solutions);
  testing::expect_same_events(pruned, exact);
}

// Every number zero and every operator "+": all 10! assignments solve it.
PuzzleGrid all_zero_grid() {
  return grid_from_rows("0000+0000=0000", "+++", "0000+0000=0000", "0000+0000=0000");
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CrowdedGridTest,
    ::testing::Values(
        CrowdedCase{"AllZero", all_zero_grid(), 0, 3628800},
        // Stops in the third triple, (0, 1, 3), after two full ones.
        CrowdedCase{"AllZeroStopped", all_zero_grid(), 12000, 12000},
        // A = 1, B = 2, C = 3; the other seven letters are free: all 5,040
        // solutions lie under one triple.
        CrowdedCase{"OneTriple",
                    grid_from_rows("000Ax000A=000A", "+x+", "000A+000A=000B",
                                   "000B+000A=000C"),
                    0, 5040},
        // The same with D, E, F: 24 solutions under each of 210 triples.
        CrowdedCase{"EveryTriple",
                    grid_from_rows("000Dx000D=000D", "+x+", "000D+000D=000E",
                                   "000E+000D=000F"),
                    0, 5040},
        // H + J = K, the letters before H free: the walk gives H, J and K
        // their digits before D to G, so a triple's solutions come out of it
        // in another order than the loops'.
        CrowdedCase{"WalkOrderIsNotLoopOrder",
                    grid_from_rows("000H+000J=000K", "+++", "0000+0000=0000",
                                   "000H+000J=000K"),
                    0, 32 * 5040}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lettercross
