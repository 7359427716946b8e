// Hints walked to the end, as a reader of --hint walks them: each answer
// applied to what is held, the next asked from there. Every answer must
// change what is held and tell only the solution's digits, and the walk must
// reach the solution. And a puzzle whose equations hold only with a number
// led by 0 has no solution, as the search says.
#include <gtest/gtest.h>

#include <random>

#include "explain/explanation.hpp"
#include "explain/generated_table.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

using testing::TablePuzzle;

// The held facts with the step applied; the step's facts are checked
// against the solution on the way.
HeldFacts applied(HeldFacts held, const Step& step, const DigitTable& solution) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const int right = static_cast<int>(solution.digit[letter]);
    if (step.fixed[letter] >= 0) {
      EXPECT_EQ(step.fixed[letter], right) << kLetters[letter] << ": " << step.text;
      held.digits[letter] = digit_bit(step.fixed[letter]);
    }
    EXPECT_EQ(step.excluded[letter] & digit_bit(right), 0) << kLetters[letter] << ": " << step.text;
    held.digits[letter] &= static_cast<DigitSet>(~step.excluded[letter]);
  }
  return held;
}

bool all_letters_known(const HeldFacts& held) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known_digit(held, letter) < 0) return false;
  }
  return true;
}

// Walks one puzzle; `carries_back` hands each hint's carries back as the
// game does, else they are left out as on the command line. Returns the
// hints asked, or -1 once a hint changes nothing.
int walk(const TablePuzzle& puzzle, bool carries_back, int& with_reasons) {
  HeldFacts held;
  for (int hints = 0; hints < 100; ++hints) {
    if (all_letters_known(held)) return hints;
    const Explanation hint = next_hint(puzzle.grid, puzzle.lines, held);
    if (hint.steps.size() != 1) {
      ADD_FAILURE() << "a hint is one step";
      return -1;
    }
    const Step& step = hint.steps.front();
    if (step.rule == Rule::kContradiction) {
      ADD_FAILURE() << "right digits held, yet: " << step.text;
      return -1;
    }
    with_reasons += step.text.find("\nbecause ") != std::string::npos;
    HeldFacts next = applied(held, step, puzzle.solution);
    if (carries_back) {
      for (const CarryFact& fact : step.carries) {
        next.carries[static_cast<std::size_t>(fact.equation)][static_cast<std::size_t>(fact.place)] =
            static_cast<signed char>(fact.carry);
      }
    }
    if (next.digits == held.digits) {
      ADD_FAILURE() << "a hint that changes nothing: " << step.text;
      return -1;
    }
    held = next;
  }
  ADD_FAILURE() << "no end after 100 hints";
  return -1;
}

TEST(HintWalk, EveryHintChangesWhatIsHeldUntilTheSolutionOnTheCommandLineAndWithCarriesHandedBack) {
  const std::vector<TablePuzzle> table = testing::generated_table({7, 11}, 50);
  int hints = 0;
  int with_reasons = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(testing::lines_text(table[i].lines));
    for (const bool carries_back : {false, true}) {
      const int asked = walk(table[i], carries_back, with_reasons);
      ASSERT_GT(asked, 0);
      hints += asked;
    }
  }
  EXPECT_GE(table.size(), 100u);
  // Hints that rest on carries worked out on the way say so.
  EXPECT_GT(with_reasons, 0);
  EXPECT_GT(hints, 10 * static_cast<int>(table.size()));
}

// The equations of such a grid hold with the 0 letter in front of a number:
// the engine must not take that for a solution.
TEST(LeadingZero, AGridThatHoldsOnlyWithANumberLedByZeroHasNoSolution) {
  const auto puzzle = testing::laid_out("000GxAACF=JAKF", "x--", "AFDK-0BCC=0HFG", "GCAE+FHJE=GGAK");
  ASSERT_EQ(survey_solutions(puzzle.grid, 1).count, 0);
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  EXPECT_EQ(explanation.outcome, Outcome::kNone);
  EXPECT_EQ(explanation.steps.front().rule, Rule::kLeadingLetters);
}

// Random grids made from a solution, with the letter that stands for 0 put
// in front of one number: the equations still hold with it, but it leads.
TEST(LeadingZero, ASweepOfGridsLedByZeroGivesTheSearchesVerdictAndNeverALeadingZero) {
  std::mt19937 rng(24);
  int none = 0;
  for (int i = 0; i < 200; ++i) {
    testing::GeneratedPuzzle made = testing::generate_puzzle(rng);
    int zero_letter = 0;
    while (made.digits[zero_letter] != 0) ++zero_letter;
    std::vector<int> short_numbers;
    for (int n = 0; n < 9; ++n) {
      if (made.grid.number[n].code[0] == kPaddingZero && made.grid.number[n].code[3] != kPaddingZero) short_numbers.push_back(n);
    }
    if (short_numbers.empty()) continue;
    NumberCell& cell = made.grid.number[short_numbers[rng() % short_numbers.size()]];
    int first = 0;
    while (cell.code[first] == kPaddingZero) ++first;
    cell.code[first - 1] = static_cast<LetterCode>(zero_letter);
    // The letters that lead now, as the reader would flag them.
    made.grid.lead = LeadFlags{};
    for (const NumberCell& number : made.grid.number) {
      for (const LetterCode code : number.code) {
        if (code == kPaddingZero) continue;
        made.grid.lead.flag[code] = 1;
        break;
      }
    }
    const PuzzleLines lines = testing::lines_of(made.grid);
    SCOPED_TRACE(testing::lines_text(lines) + ", " + kLetters[zero_letter] + " = 0 put in front");
    const SolutionSurvey survey = survey_solutions(made.grid, 2);
    const Explanation explanation = explain_puzzle(made.grid, lines);
    const Outcome verdict = survey.count == 0 ? Outcome::kNone : survey.count == 1 ? Outcome::kUnique : Outcome::kSeveral;
    EXPECT_EQ(explanation.outcome, verdict);
    none += survey.count == 0;
    for (const Step& step : explanation.steps) {
      for (int letter = 0; letter < kLetterCount; ++letter) {
        if (made.grid.lead.flag[letter] == 0) continue;
        EXPECT_NE(step.fixed[letter], 0) << kLetters[letter] << " leads a number: " << step.text;
        if (step.rule != Rule::kLeadingLetters) {
          EXPECT_EQ(step.excluded[letter] & 1, 0) << step.text;
        }
      }
    }
  }
  EXPECT_GT(none, 20) << "the sweep holds grids with no solution";
}

}  // namespace
}  // namespace lettercross
