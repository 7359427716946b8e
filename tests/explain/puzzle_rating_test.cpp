#include "explain/puzzle_rating.hpp"

#include <gtest/gtest.h>

#include <random>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "explain/grid_view.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

using testing::laid_out;

// A grid at each level, with what puts it there.
TEST(PuzzleRating, RatesEachLevelByTheToolsAndSplitsItNeeds) {
  struct Case {
    const char* name;
    testing::LaidOutPuzzle puzzle;
    Difficulty level;
  };
  const Case cases[] = {
      // Lengths, units and checks that leave one letter to compute.
      {"the example", testing::example_puzzle(), Difficulty::kEasy},
      // Two-digit additions a person solves by bounds and carries.
      {"two-digit additions", laid_out("00CA+00EB=00FC", "+++", "00HA+00EG=00CA", "00DJ+00HB=00AH"), Difficulty::kMedium},
      // A check of three undecided letters.
      {"three letters at once", laid_out("JDJB+DCCG=BADB", "+::", "0KCC-0KCG=000C", "JHHG-00EK=JHKF"), Difficulty::kHard},
      // Checks of two letters, but again and again.
      {"two letters again and again", laid_out("0AEHx00EE=ADKH", "-x-", "0KHC+0HAJ=EGGC", "00FG+KGAJ=KFBG"),
       Difficulty::kHard},
      // A check of three letters among many checks of two.
      {"several letters again and again", laid_out("00KJx0EFH=CFJJ", "++-", "0BDH+AFGE=AKHG", "0KKK+AEGG=AHAE"),
       Difficulty::kExpert},
      // Splits on carries.
      {"carry splits", laid_out("00ED+EHJA=EHFH", "x:-", "00FB-00DH=00HF", "EHAG-00BK=EHDC"), Difficulty::kExpert},
      // Splits over many digits.
      {"many-digit splits", laid_out("BDFH+000B=BDFA", "+-+", "000J-000G=000C", "BDFD+000H=BDBE"), Difficulty::kExpert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DifficultyFeatures> rating = rate_puzzle(c.puzzle.grid);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->level, c.level);
    EXPECT_EQ(rate_level(c.puzzle.grid), c.level);
  }
}

TEST(PuzzleRating, TheQuickLevelIsTheFullRatingsLevel) {
  std::mt19937 rng(31);
  int rated = 0;
  for (int i = 0; i < 150; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (survey_solutions(generated.grid, 0, 2).count != 1) continue;
    const std::optional<DifficultyFeatures> rating = rate_puzzle(generated.grid);
    if (!rating) continue;
    ++rated;
    EXPECT_EQ(rate_level(generated.grid), rating->level);
    // Stopping once past a level must still tell each level exactly.
    for (const Difficulty level : {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
      EXPECT_EQ(rates_at(generated.grid, level), rating->level == level) << difficulty_name(level);
    }
  }
  EXPECT_GT(rated, 30);
}

TEST(PuzzleRating, GivesNothingForPuzzlesWithoutExactlyOneReasonedSolution) {
  const testing::LaidOutPuzzle puzzles[] = {
      laid_out("00FE+000F=00HJ", "+++", "00KA+000G=00KG", "00BE+00CD=0CCA"),  // two solutions
      laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFG"),  // none
      laid_out("0HEAx00BG=DHJE", "+x", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"),   // search only
  };
  for (const auto& puzzle : puzzles) {
    EXPECT_FALSE(rate_puzzle(puzzle.grid)) << puzzle.lines.line[3];
    EXPECT_FALSE(rate_and_solve(puzzle.grid)) << puzzle.lines.line[3];
  }
}

// --check takes a unique puzzle's verdict from its rating: the survey made
// from the solution the rating reached must be the search's, whatever max.
TEST(PuzzleRating, TheSolutionReachedIsTheSearchsOnlyOne) {
  std::mt19937 rng(12);
  int solved = 0;
  for (int i = 0; i < 150; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    const std::optional<RatedSolution> rated = rate_and_solve(generated.grid);
    if (!rated) continue;
    ++solved;
    for (const std::size_t max_listed : {std::size_t{0}, std::size_t{1}, std::size_t{10}}) {
      const SolutionSurvey searched = survey_solutions(generated.grid, max_listed);
      const SolutionSurvey reached = only_solution_survey(rated->solution, max_listed);
      EXPECT_EQ(reached.count, searched.count);
      EXPECT_EQ(reached.digits_taken, searched.digits_taken);
      ASSERT_EQ(reached.listed.size(), searched.listed.size());
      if (!reached.listed.empty()) EXPECT_EQ(reached.listed.front().digit, searched.listed.front().digit);
    }
  }
  EXPECT_GT(solved, 30);
}

// The walk asks before its first split, and only then: a grid without
// exactly one solution stops there, one that needs a split goes on as if
// nobody had asked.
TEST(PuzzleRating, TheWalkAsksWhetherToGoOnOnlyBeforeItsFirstSplit) {
  struct Case {
    const char* name;
    testing::LaidOutPuzzle puzzle;
    bool go_on;
    int asked;
    RunEnd end;
  };
  const testing::LaidOutPuzzle two_solutions =
      laid_out("00FE+000F=00HJ", "+++", "00KA+000G=00KG", "00BE+00CD=0CCA");
  const testing::LaidOutPuzzle carry_splits =
      laid_out("00ED+EHJA=EHFH", "x:-", "00FB-00DH=00HF", "EHAG-00BK=EHDC");
  const Case cases[] = {
      {"no split needed", testing::example_puzzle(), false, 0, RunEnd::kUnique},
      {"told to stop before the split", two_solutions, false, 1, RunEnd::kUnfinished},
      {"told to go on", two_solutions, true, 1, RunEnd::kSeveral},
      {"splits on carries, told to go on", carry_splits, true, 1, RunEnd::kUnique},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridView view = view_grid(c.puzzle.grid, c.puzzle.lines);
    const lettercross::Run plain = Explainer(view).run(HeldFacts{}, 1000);
    Explainer asking(view);
    int asked = 0;
    asking.ask_before_splitting([&] {
      ++asked;
      return c.go_on;
    });
    const lettercross::Run run = asking.run(HeldFacts{}, 1000);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(run.end, c.end);
    if (c.go_on) {
      EXPECT_EQ(run.steps.size(), plain.steps.size());
    } else {
      // Up to the split, the same steps, and none of its own.
      for (const StepFacts& step : run.steps) EXPECT_NE(step.kind, StepKind::kTrial);
      ASSERT_LE(run.steps.size(), plain.steps.size());
      for (std::size_t i = 0; i < run.steps.size(); ++i) EXPECT_EQ(run.steps[i].after, plain.steps[i].after);
    }
  }
  // The rating of a grid with two solutions is nothing: --check then lists them from the search.
  EXPECT_FALSE(rate_and_solve(two_solutions.grid));
  EXPECT_TRUE(rate_and_solve(carry_splits.grid));
}

}  // namespace
}  // namespace lettercross
