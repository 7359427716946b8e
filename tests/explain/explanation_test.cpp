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
  for (const Step& step : explanation.steps) std::cout << step.text << "\n";
  std::cout << difficulty_name(explanation.difficulty) << " " << explanation.deduction_steps << "\n";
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
  std::cout << unique << " unique, " << several << " several, " << trials << " expert\n";
}

}  // namespace
}  // namespace lettercross
