// Whole explanations: every fact a step states holds in the solution the
// search finds, the last step is that solution, and puzzles with several
// solutions or none are said to be so.
#include "explain/explanation.hpp"

#include <gtest/gtest.h>

#include <random>

#include "explain/explained_puzzle.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

using testing::example_puzzle;
using testing::laid_out;

// Every step's known digits are the solution's and no ruled-out digit is.
void expect_facts_hold(const Explanation& explanation, const DigitTable& solution) {
  for (const Step& step : explanation.steps) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const int digit = static_cast<int>(solution.digit[letter]);
      if (step.fixed[letter] >= 0) {
        EXPECT_EQ(step.fixed[letter], digit) << kLetters[letter] << " in: " << step.text;
      }
      EXPECT_EQ(step.excluded[letter] & digit_bit(digit), 0) << kLetters[letter] << " in: " << step.text;
    }
  }
}

void expect_solution_reached(const Explanation& explanation, const DigitTable& solution) {
  ASSERT_EQ(explanation.outcome, Outcome::kUnique);
  const Step& last = explanation.steps.back();
  EXPECT_EQ(last.rule, Rule::kSolution);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    EXPECT_EQ(last.fixed[letter], static_cast<int>(solution.digit[letter])) << kLetters[letter];
  }
}

TEST(Explanation, ExampleReachesTheSearchesSolutionWithTrueFacts) {
  const auto puzzle = example_puzzle();
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 1);
  ASSERT_EQ(survey.count, 1);
  expect_solution_reached(explanation, survey.listed.front());
  expect_facts_hold(explanation, survey.listed.front());
  EXPECT_EQ(explanation.difficulty, Difficulty::kMedium);
  EXPECT_EQ(explanation.deduction_steps, 19);
}

// The first steps the manual and the README show.
TEST(Explanation, ExampleStartsWithTheLeadingLettersAndTheUnits) {
  const auto puzzle = example_puzzle();
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  ASSERT_GE(explanation.steps.size(), 5u);
  EXPECT_EQ(explanation.steps[0].text,
            "H, B, D, J and C lead a number, so B \u2260 0, C \u2260 0, D \u2260 0, H \u2260 0, J \u2260 0");
  EXPECT_EQ(explanation.steps[0].equation, "");
  EXPECT_EQ(explanation.steps[1].text,
            "Row 1: HEA x BG = DHJE; in the units A x G ends in E, so A \u2260 0, 1, E \u2260 5, 9, G \u2260 0, 1");
  EXPECT_EQ(explanation.steps[4].text, "Column 1: HEA + JCE = BECA; in the units A + E ends in A, so E = 0");
  EXPECT_EQ(explanation.steps[4].equation, "Column 1: HEA + JCE = BECA");
  EXPECT_EQ(explanation.steps[4].fixed[letter_index('E')], 0);
}

TEST(Explanation, GeneratedUniquePuzzlesReachTheSearchesSolutionWithTrueFacts) {
  std::mt19937 rng(12);
  int unique = 0;
  int several = 0;
  int trials = 0;
  for (int i = 0; i < 300; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    const PuzzleLines lines = testing::lines_of(generated.grid);
    const SolutionSurvey survey = survey_solutions(generated.grid, 1);
    const Explanation explanation = explain_puzzle(generated.grid, lines);
    if (survey.count != 1) {
      EXPECT_EQ(explanation.outcome, Outcome::kSeveral) << lines.line[0];
      ++several;
      continue;
    }
    ++unique;
    expect_solution_reached(explanation, survey.listed.front());
    expect_facts_hold(explanation, survey.listed.front());
    trials += explanation.difficulty == Difficulty::kExpert;
  }
  // The sample holds both kinds, and puzzles that need a trial.
  EXPECT_GT(unique, 50);
  EXPECT_GT(several, 50);
  EXPECT_GT(trials, 5);
}

TEST(Explanation, APuzzleThatNeedsATrialSaysWhyEachWrongDigitFails) {
  const auto puzzle = laid_out("KAEA-0DKG=KHBE", "+++", "00CK-00HA=00GE", "EFKH-0DJE=KHJC");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 1);
  ASSERT_EQ(survey.count, 1);
  expect_solution_reached(explanation, survey.listed.front());
  expect_facts_hold(explanation, survey.listed.front());
  EXPECT_EQ(explanation.difficulty, Difficulty::kExpert);
  const Step* trial = nullptr;
  for (const Step& step : explanation.steps) {
    if (step.rule == Rule::kTrial && trial == nullptr) trial = &step;
  }
  ASSERT_NE(trial, nullptr);
  EXPECT_EQ(trial->trial, 1);
  EXPECT_EQ(trial->fixed[letter_index('C')], 8);
  EXPECT_NE(trial->text.find("if C = 2 then A \u2260 6 (Row 1), E = 3, H = 5 (Row 3)"), std::string::npos) << trial->text;
  EXPECT_NE(trial->text.find("Row 2 fails"), std::string::npos) << trial->text;
}

TEST(Explanation, TrialsNestWhenOneLevelCannotRuleADigitOut) {
  const auto puzzle = laid_out("BDFH+000B=BDFA", "+-+", "000J-000G=000C", "BDFD+000H=BDBE");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 1);
  ASSERT_EQ(survey.count, 1);
  expect_solution_reached(explanation, survey.listed.front());
  expect_facts_hold(explanation, survey.listed.front());
  const Step* nested = nullptr;
  for (const Step& step : explanation.steps) {
    if (step.trial >= 2 && nested == nullptr) nested = &step;
  }
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->trial, 2);
  EXPECT_NE(nested->text.find(", trying D: if D = 6 then "), std::string::npos) << nested->text;
}

TEST(Explanation, SeveralSolutionsAreSaidWithTheOpenLettersAndTheirDigits) {
  const auto puzzle = laid_out("00FE+000F=00HJ", "+++", "00KA+000G=00KG", "00BE+00CD=0CCA");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  EXPECT_EQ(explanation.outcome, Outcome::kSeveral);
  const Step& last = explanation.steps.back();
  EXPECT_EQ(last.rule, Rule::kSeveralSolutions);
  EXPECT_NE(last.text.find("several solutions; open letters: D (2, 3) E (7, 8) G (7, 8) J (2, 3)"),
            std::string::npos)
      << last.text;
  // What the steps before it state holds in both solutions.
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 2);
  ASSERT_EQ(survey.count, 2);
  for (const DigitTable& solution : survey.listed) expect_facts_hold(explanation, solution);
}

TEST(Explanation, NoSolutionIsSaidAtTheContradiction) {
  // The example with the last letter of HKFF changed.
  const auto puzzle = laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFG");
  ASSERT_EQ(survey_solutions(puzzle.grid, 1).count, 0);
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  EXPECT_EQ(explanation.outcome, Outcome::kNone);
  const Step& last = explanation.steps.back();
  EXPECT_EQ(last.equation, "Row 3: BECA + BKHK = HKFG");
  EXPECT_NE(last.text.find(": the puzzle has no solution"), std::string::npos) << last.text;
}

TEST(Explanation, AGridTheScratchResultDecidesIsSolvedBySearchOnly) {
  // No operator for column 3: that equation compares with whatever the
  // previous one computed.
  const auto puzzle = laid_out("0HEAx00BG=DHJE", "+x", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF");
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 1);
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  EXPECT_TRUE(explanation.search_only);
  ASSERT_EQ(explanation.steps.size(), 1u);
  EXPECT_EQ(explanation.steps[0].rule, Rule::kSearchOnly);
  EXPECT_EQ(explanation.steps[0].text.rfind("this grid is solved by search only: ", 0), 0u);
  EXPECT_EQ(explanation.outcome, survey.count == 1 ? Outcome::kUnique : survey.count == 0 ? Outcome::kNone
                                                                                          : Outcome::kSeveral);
}

std::array<int, kLetterCount> known_digits(const std::string& text) {
  std::array<int, kLetterCount> known;
  known.fill(-1);
  for (std::size_t at = 0; at + 2 < text.size() + 1; at += 4) known[letter_index(text[at])] = text[at + 2] - '0';
  return known;
}

TEST(Explanation, AHintIsTheNextStepFromTheKnownDigits) {
  const auto puzzle = example_puzzle();
  const DigitTable solution = survey_solutions(puzzle.grid, 1).listed.front();
  const Explanation first = next_step(puzzle.grid, puzzle.lines, known_digits(""));
  ASSERT_EQ(first.steps.size(), 1u);
  EXPECT_EQ(first.steps[0].rule, Rule::kLeadingLetters);
  EXPECT_EQ(first.outcome, Outcome::kUnfinished);

  const Explanation later = next_step(puzzle.grid, puzzle.lines, known_digits("A=5,E=0,B=1"));
  ASSERT_EQ(later.steps.size(), 1u);
  EXPECT_EQ(later.steps[0].text, "Row 1: HEA x BG = DHJE; in the units A x G ends in E, so G \u2260 3, 7, 9");
  expect_facts_hold(later, solution);

  const Explanation done = next_step(puzzle.grid, puzzle.lines, known_digits("A=5,B=1,C=7,D=3,E=0,F=9,G=6,H=2,J=8,K=4"));
  EXPECT_EQ(done.outcome, Outcome::kUnique);
  EXPECT_EQ(done.steps[0].rule, Rule::kSolution);
}

TEST(Explanation, WrongKnownDigitsAreAContradictionThatKeepsTheRightDigitsHidden) {
  const auto puzzle = example_puzzle();
  struct Case {
    const char* known;
    const char* starts;
    const char* right;  // the right digit of the wrong letter, never said
  };
  const Case cases[] = {
      {"A=4", "A = 4 cannot hold: with it, ", "A = 5"},
      {"A=5,E=0,G=7", "G = 7 cannot hold: with it, ", "G = 6"},
      {"A=5,B=5", "A and B cannot both be 5: every letter has its own digit", "B = 1"},
      {"H=0", "H = 0 cannot hold: H leads the number HEA", "H = 2"},
  };
  // Known digits are not blamed for a puzzle that has no solution at all.
  const auto none = laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFG");
  for (const char* known : {"", "A=5"}) {
    const Explanation explanation = next_step(none.grid, none.lines, known_digits(known));
    ASSERT_EQ(explanation.steps.size(), 1u);
    EXPECT_NE(explanation.steps[0].rule, Rule::kContradiction) << known;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.known);
    const Explanation explanation = next_step(puzzle.grid, puzzle.lines, known_digits(c.known));
    ASSERT_EQ(explanation.steps.size(), 1u);
    const Step& step = explanation.steps[0];
    EXPECT_EQ(step.rule, Rule::kContradiction);
    EXPECT_EQ(step.text.rfind(c.starts, 0), 0u) << step.text;
    EXPECT_EQ(step.text.find(c.right), std::string::npos) << step.text;
  }
}

}  // namespace
}  // namespace lettercross
