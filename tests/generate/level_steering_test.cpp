// --difficulty expert draws the operators where the level is common: it
// comes clearly more often, from many sets still, the operators the user
// asked for hold, and sets that stop giving the level do not stop the run.
#include "generate/level_steering.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "explain/puzzle_rating.hpp"
#include "generate/difficulty_filter.hpp"
#include "generate/puzzle_generator.hpp"

namespace lettercross {
namespace {

int puzzles_of_level(const OperatorRule& rule, Difficulty level, int count) {
  PuzzleGenerator generator(11, rule);
  int of_level = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<Difficulty> rated = rate_level(generator.next()->grid);
    of_level += rated && *rated == level ? 1 : 0;
  }
  return of_level;
}

TEST(LevelSteering, ExpertPuzzlesComeClearlyMoreOften) {
  const OperatorRule rule = operator_rule(std::nullopt);
  // About 5 % unsteered, 10 % steered (a short list of sets made 19 %, from
  // 8 sets in 200 expert puzzles).
  const int drawn = puzzles_of_level(rule, Difficulty::kExpert, 1000);
  const int steered = puzzles_of_level(steered_toward(rule, Difficulty::kExpert), Difficulty::kExpert, 1000);
  EXPECT_GT(2 * steered, 3 * drawn) << drawn << " unsteered, " << steered << " steered";
}

TEST(LevelSteering, ExpertPuzzlesStillComeFromManySets) {
  PuzzleGenerator generator(5, steered_toward(operator_rule(std::nullopt), Difficulty::kExpert),
                            difficulty_filter(Difficulty::kExpert));
  std::set<GridOperators> sets;
  for (int i = 0; i < 100; ++i) sets.insert(generator.next()->ops);
  // A plain run's 100 expert puzzles come from about 35 sets; steering by a
  // short list of sets brought 200 of them down to 8.
  EXPECT_GE(sets.size(), 20u);
}

// After a change to the rating the measured sets may give the level no more:
// here the filter refuses every set the steering draws.
TEST(LevelSteering, ARuleWhoseSteeredSetsKeepBeingRefusedDrawsFromAllItsSets) {
  const OperatorRule rule = operator_rule(std::nullopt);
  const OperatorRule steered = steered_toward(rule, Difficulty::kExpert);
  ASSERT_LT(steered.drawn_sets->size(), rule.drawn_sets->size());
  std::set<GridOperators> steered_sets;
  for (const OperatorRule::DrawnSet& set : *steered.drawn_sets) steered_sets.insert(set.ops);
  const PuzzleFilter outside_the_steered_sets = [&](const GeneratedPuzzle& puzzle) {
    return steered_sets.count(puzzle.ops) == 0;
  };
  constexpr long kMostRefused = kRefusedBeforeWidening + 200;

  PuzzleGenerator widening(3, steered, outside_the_steered_sets, kMostRefused);
  const std::optional<GeneratedPuzzle> puzzle = widening.next();
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_TRUE(follows_rule(puzzle->ops, rule));

  OperatorRule never_widened = steered;
  never_widened.widened_sets = nullptr;
  PuzzleGenerator giving_up(3, never_widened, outside_the_steered_sets, kMostRefused);
  EXPECT_FALSE(giving_up.next().has_value());
}

TEST(LevelSteering, TheOperatorsAskedForStillHold) {
  for (const std::string ops : {"x-:", "+-", "-:", ":", "x+"}) {
    const OperatorRule rule = operator_rule(ops);
    for (const Difficulty level : {Difficulty::kEasy, Difficulty::kHard, Difficulty::kExpert}) {
      const OperatorRule steered = steered_toward(rule, level);
      RandomSource random(3);
      for (int i = 0; i < 50; ++i) EXPECT_TRUE(follows_rule(draw_operators(steered, random), rule)) << ops;
    }
  }
}

}  // namespace
}  // namespace lettercross
