#include "explain/puzzle_rating.hpp"

#include <gtest/gtest.h>

#include "explain/explained_puzzle.hpp"

namespace lettercross {
namespace {

using testing::laid_out;

TEST(PuzzleRating, RatesUniquePuzzlesByTheHardestRuleTheyNeed) {
  const auto example = testing::example_puzzle();
  const std::optional<PuzzleRating> medium = rate_puzzle(example.grid, example.lines);
  ASSERT_TRUE(medium);
  EXPECT_EQ(medium->level, Difficulty::kMedium);
  EXPECT_EQ(medium->steps, 19);

  const auto trial = laid_out("KAEA-0DKG=KHBE", "+++", "00CK-00HA=00GE", "EFKH-0DJE=KHJC");
  const std::optional<PuzzleRating> expert = rate_puzzle(trial.grid, trial.lines);
  ASSERT_TRUE(expert);
  EXPECT_EQ(expert->level, Difficulty::kExpert);
}

TEST(PuzzleRating, GivesNothingForPuzzlesWithoutExactlyOneReasonedSolution) {
  const testing::LaidOutPuzzle puzzles[] = {
      laid_out("00FE+000F=00HJ", "+++", "00KA+000G=00KG", "00BE+00CD=0CCA"),  // two solutions
      laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFG"),  // none
      laid_out("0HEAx00BG=DHJE", "+x", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"),   // search only
  };
  for (const auto& puzzle : puzzles) EXPECT_FALSE(rate_puzzle(puzzle.grid, puzzle.lines)) << puzzle.lines.line[3];
}

}  // namespace
}  // namespace lettercross
