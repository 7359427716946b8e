#include "generate/parallel_generation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "generate/distinct_grids.hpp"
#include "generate/grid_catalogue.hpp"

namespace lettercross {
namespace {

std::vector<std::string> run_texts(PuzzleRun run, GenerationEnd expected_end = GenerationEnd::kDone) {
  std::vector<std::string> texts;
  long expected_index = 0;
  const GenerationEnd end = generate_run(run, [&](long index, const GeneratedPuzzle& puzzle) {
    EXPECT_EQ(index, expected_index++) << "handed on in order";
    texts.push_back(puzzle_text(puzzle));
    return true;
  });
  EXPECT_EQ(end, expected_end);
  return texts;
}

PuzzleRun run_of(std::uint64_t seed, long count, unsigned jobs) {
  PuzzleRun run;
  run.seed = seed;
  run.rule = operator_rule(std::nullopt);
  run.count = count;
  run.jobs = jobs;
  return run;
}

TEST(ParallelGeneration, EveryNumberOfJobsMakesTheSamePuzzlesInOrder) {
  const std::vector<std::string> one = run_texts(run_of(11, 60, 1));
  ASSERT_EQ(one.size(), 60u);
  EXPECT_EQ(run_texts(run_of(11, 60, 2)), one);
  EXPECT_EQ(run_texts(run_of(11, 60, 7)), one);
  EXPECT_NE(run_texts(run_of(12, 60, 2)), one);
  // A longer run begins with the puzzles of a shorter one.
  const std::vector<std::string> longer = run_texts(run_of(11, 70, 2));
  EXPECT_TRUE(std::equal(one.begin(), one.end(), longer.begin()));
}

TEST(ParallelGeneration, TakeStopsTheRunAtOnce) {
  long taken = 0;
  const GenerationEnd end = generate_run(run_of(3, 500, 2), [&](long, const GeneratedPuzzle&) { return ++taken < 5; });
  EXPECT_EQ(end, GenerationEnd::kStopped);
  EXPECT_EQ(taken, 5);
}

// A filter that refuses everything gives up on the first puzzle, whichever
// thread meets it first, and nothing is handed on.
TEST(ParallelGeneration, GivesUpWhenAPuzzlesFilterRefusesTooMany) {
  PuzzleRun run = run_of(3, 8, 2);
  run.keep = [](const GeneratedPuzzle&) { return false; };
  run.most_refused = 5;
  EXPECT_TRUE(run_texts(run, GenerationEnd::kGaveUp).empty());
}

// Parts of a run started with --first and put together are the whole run,
// for any number of jobs and also where repeats are replaced (a narrow
// rule, -:).
TEST(ParallelGeneration, PartsOfARunPutTogetherAreTheWholeRun) {
  for (const char* ops : {"", "-:"}) {
    PuzzleRun whole = run_of(5, 300, 2);
    if (*ops != '\0') whole.rule = operator_rule(std::string(ops));
    const std::vector<std::string> expected = run_texts(whole);
    std::vector<std::string> parts;
    for (const long first : {0L, 100L, 170L}) {
      PuzzleRun part = whole;
      part.first = first;
      part.count = first == 0 ? 100 : first == 100 ? 70 : 130;
      part.jobs = first == 100 ? 1 : 3;
      const std::vector<std::string> texts = run_texts(part);
      parts.insert(parts.end(), texts.begin(), texts.end());
    }
    EXPECT_EQ(parts, expected) << ops;
  }
}

// A rule drawing one small set built from the corner: every listed grid
// with one solution is made once, in any order, and a run asking for more
// says how many there are.
bool only_the_small_set(const GridOperators& ops) {
  return ops == GridOperators{OpCode::kDivide, OpCode::kSubtract, OpCode::kDivide,
                              OpCode::kDivide, OpCode::kSubtract, OpCode::kSubtract};
}

TEST(ParallelGeneration, ANarrowRuleMakesEachOfItsGridsOnceAndSaysWhenTheyRunOut) {
  PuzzleRun run = run_of(9, 1000, 2);
  run.rule = listing_narrow_sets(drawing_only(operator_rule(std::string(":-")), only_the_small_set));
  ASSERT_EQ(run.rule.drawn_sets->size(), 1u);
  ASSERT_TRUE(run.rule.catalogue && run.rule.catalogue->lists(0));
  const std::size_t listed = run.rule.catalogue->grids(0).size();
  ASSERT_GT(listed, 10u);

  std::set<std::vector<int>> made;
  RunTally tally;
  const GenerationEnd end = generate_run(run, [&](long, const GeneratedPuzzle& puzzle) {
    made.insert(std::vector<int>(puzzle.numbers.begin(), puzzle.numbers.end()));
    return true;
  }, &tally);
  EXPECT_EQ(end, GenerationEnd::kRanOut);
  EXPECT_TRUE(tally.every_grid);
  EXPECT_EQ(static_cast<std::size_t>(tally.grids), made.size());
  EXPECT_LE(made.size(), listed);
  EXPECT_GT(made.size(), listed / 2) << "most listed grids have one solution";

  // Asking for exactly as many makes them all and ends normally.
  run.count = tally.grids;
  run.jobs = 1;
  EXPECT_EQ(run_texts(run).size(), made.size());
}

// Once the drawn sets' grids are used up, a run goes on with the sets held
// in reserve, and says it ran out only when those are used up too.
TEST(ParallelGeneration, ANarrowRuleGoesOnWithItsReserveOnceItsDrawnSetsAreUsedUp) {
  const GridOperators drawn = {OpCode::kDivide, OpCode::kSubtract, OpCode::kSubtract,
                               OpCode::kDivide, OpCode::kDivide, OpCode::kSubtract};
  const GridOperators held = {OpCode::kDivide, OpCode::kSubtract, OpCode::kSubtract,
                              OpCode::kDivide, OpCode::kSubtract, OpCode::kDivide};
  PuzzleRun run = run_of(9, 1000, 2);
  run.rule = drawing_only(operator_rule(std::string(":-")), [](const GridOperators& ops) {
    return ops == GridOperators{OpCode::kDivide, OpCode::kSubtract, OpCode::kSubtract,
                                OpCode::kDivide, OpCode::kDivide, OpCode::kSubtract};
  });
  ASSERT_EQ(run.rule.drawn_sets->size(), 1u);
  run.rule.reserve_sets = std::make_shared<const std::vector<OperatorRule::DrawnSet>>(
      std::vector<OperatorRule::DrawnSet>{{held, 1}});
  run.rule = listing_narrow_sets(run.rule);
  ASSERT_EQ(listed_set_count(run.rule), 2u);
  const std::size_t drawn_grids = run.rule.catalogue->grids(0).size();
  const std::size_t held_grids = run.rule.catalogue->grids(1).size();
  ASSERT_GT(drawn_grids, 5u);
  ASSERT_GT(held_grids, 5u);

  std::set<GridOperators> sets_made;
  std::set<std::vector<int>> made;
  long order = 0;
  long first_held = -1;
  long last_drawn = -1;
  RunTally tally;
  const GenerationEnd end = generate_run(run, [&](long, const GeneratedPuzzle& puzzle) {
    made.insert(std::vector<int>(puzzle.numbers.begin(), puzzle.numbers.end()));
    sets_made.insert(puzzle.ops);
    if (puzzle.ops == held && first_held < 0) first_held = order;
    if (puzzle.ops == drawn) last_drawn = order;
    ++order;
    return true;
  }, &tally);
  EXPECT_EQ(end, GenerationEnd::kRanOut);
  EXPECT_TRUE(tally.every_grid);
  EXPECT_EQ(sets_made, (std::set<GridOperators>{drawn, held}));
  EXPECT_LT(last_drawn, first_held) << "the reserve is drawn only once the drawn set is used up";
  EXPECT_EQ(static_cast<std::size_t>(tally.grids), made.size());
  EXPECT_LE(made.size(), drawn_grids + held_grids);
}

// The same numbers in other letters are the same puzzle to a solver.
TEST(DistinctGrids, ARenamedGridIsARepeat) {
  GridOperators ops = {OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd, OpCode::kAdd};
  const GridNumbers numbers = {1234, 5678, 6912, 1000, 2000, 3000, 2234, 7678, 9912};
  LetterOfDigit letters{};
  std::iota(letters.begin(), letters.end(), LetterCode{0});
  LetterOfDigit renamed = letters;
  std::reverse(renamed.begin(), renamed.end());

  DistinctGrids seen;
  EXPECT_TRUE(seen.first_time(letter_puzzle(ops, numbers, letters)));
  EXPECT_FALSE(seen.first_time(letter_puzzle(ops, numbers, renamed)));
  ops[5] = OpCode::kSubtract;  // other operators: another puzzle
  EXPECT_TRUE(seen.first_time(letter_puzzle(ops, numbers, renamed)));
  GridNumbers other = numbers;
  other[0] = 1235;
  EXPECT_TRUE(seen.first_time(letter_puzzle(ops, other, letters)));
}

}  // namespace
}  // namespace lettercross
