#include "solver/pruned_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/equation_check.hpp"
#include "solver/exact_search.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/recording_events.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

using testing::generate_puzzle;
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
    const std::vector<Assignment> solutions = find_solutions(puzzle.grid);
    EXPECT_NE(std::find(solutions.begin(), solutions.end(), puzzle.digits),
              solutions.end())
        << "puzzle " << i;
    for (const Assignment& digits : solutions) {
      EXPECT_TRUE(is_solution(puzzle.grid, digits)) << "puzzle " << i;
    }
    EXPECT_TRUE(std::is_sorted(solutions.begin(), solutions.end()));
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

}  // namespace
}  // namespace lettercross
