// --difficulty expert draws the operators where the level is common: it
// comes clearly more often, and the operators the user asked for still hold.
#include "generate/level_steering.hpp"

#include <gtest/gtest.h>

#include <string>

#include "explain/puzzle_rating.hpp"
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
  const int drawn = puzzles_of_level(rule, Difficulty::kExpert, 300);
  const int steered = puzzles_of_level(steered_toward(rule, Difficulty::kExpert), Difficulty::kExpert, 300);
  EXPECT_GT(steered, 2 * drawn) << drawn << " unsteered";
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
