/*
 * Pins down where `level_of` moves from one level to the next, using feature values filled in by
 * hand, so no grid is generated or explained here.
 */
#include "explain/difficulty_features.hpp"

#include <gtest/gtest.h>

namespace lettercross {
namespace {

// What each kind of step, and how often it is needed, does to the level.
TEST(DifficultyFeatures, ALevelComesFromTheHardestToolAndHowOftenItIsNeeded) {
  struct Case {
    const char* name;
    // Values 1, 2 and 5 settle the level alone in the rows without splits (easy, medium, expert);
    // rows with 3 or 4 also carry a count of checks.
    int hardest_tool;
    int checks_of_two;
    int checks_of_three;
    std::vector<CaseSplit> splits;
    Difficulty level;
  };
  // Sits exactly on the limit: its last value is `kShortCase` and gives hard, while `kShortCase +
  // 1` in a later row gives expert.
  const CaseSplit small{2, 1, kShortCase};
  // Neighbouring rows straddle a threshold: one check of two is medium, two or three are hard,
  // four are expert; beside one check of three, two are already expert.
  const Case cases[] = {
      {"named patterns only", 1, 0, 0, {}, Difficulty::kEasy},
      {"bounds", 2, 0, 0, {}, Difficulty::kMedium},
      {"one check of two", 3, 1, 0, {}, Difficulty::kMedium},
      {"two checks of two", 3, 2, 0, {}, Difficulty::kHard},
      {"one check of three", 4, 0, 1, {}, Difficulty::kHard},
      {"two checks of three", 4, 0, 2, {}, Difficulty::kExpert},
      {"a small split", 2, 0, 0, {small}, Difficulty::kHard},
      {"a small split and checks of two", 3, 2, 0, {small}, Difficulty::kHard},
      {"three checks of two", 3, 3, 0, {}, Difficulty::kHard},
      {"four checks of two", 3, 4, 0, {}, Difficulty::kExpert},
      {"one check of three and one of two", 4, 1, 1, {}, Difficulty::kHard},
      {"one check of three and two of two", 4, 2, 1, {}, Difficulty::kExpert},
      {"a small split beside a check of three", 4, 0, 1, {small}, Difficulty::kHard},
      {"a split with a long case", 2, 0, 0, {{2, 1, kShortCase + 1}}, Difficulty::kExpert},
      {"a split of four digits", 2, 0, 0, {{4, 1, 1}}, Difficulty::kExpert},
      {"two splits", 2, 0, 0, {small, small}, Difficulty::kExpert},
      {"a check of four", 5, 0, 0, {}, Difficulty::kExpert},
  };
  for (const Case& c : cases) {
    DifficultyFeatures features;
    features.hardest_tool = c.hardest_tool;
    features.checks_of_two = c.checks_of_two;
    features.checks_of_three = c.checks_of_three;
    features.case_splits = c.splits;
    // Does not stop at a mismatch, so one run reports each row that disagrees, by name.
    EXPECT_EQ(level_of(features), c.level) << c.name;
  }
}

}  // namespace
}  // namespace lettercross
