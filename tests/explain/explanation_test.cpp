// Whole explanations: every fact a step states holds in the solution the
// search finds, the last step is that solution, and puzzles with several
// solutions or none are said to be so.
#include "explain/explanation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "explain/clash_words.hpp"
#include "explain/explained_puzzle.hpp"
#include "explain/grid_view.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

using testing::example_puzzle;
using testing::laid_out;
using testing::refutes_without_telling;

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

// A hint never states a digit the solver holds or rules out one already ruled out.
void expect_nothing_held_repeated(const Explanation& explanation, const HeldFacts& held) {
  for (const Step& step : explanation.steps) {
    if (step.rule == Rule::kSolution) continue;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      EXPECT_FALSE(known_digit(held, letter) >= 0 && step.fixed[letter] >= 0) << kLetters[letter] << ": " << step.text;
      EXPECT_EQ(step.excluded[letter] & ~held.digits[letter], 0) << kLetters[letter] << ": " << step.text;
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

// The grid has one solution, and the explanation reaches it with true facts.
void expect_sound_and_unique(const testing::LaidOutPuzzle& puzzle, const Explanation& explanation) {
  const SolutionSurvey survey = survey_solutions(puzzle.grid, 1);
  ASSERT_EQ(survey.count, 1);
  expect_solution_reached(explanation, survey.listed.front());
  expect_facts_hold(explanation, survey.listed.front());
}

TEST(Explanation, ExampleReachesTheSearchesSolutionWithTrueFacts) {
  const auto puzzle = example_puzzle();
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  ASSERT_NO_FATAL_FAILURE(expect_sound_and_unique(puzzle, explanation));
  EXPECT_LE(explanation.difficulty.level, Difficulty::kMedium);
  // The difficulty rates the whole walk; the leading letters, always first,
  // are not counted, nor is the solution.
  const Explanation whole = explain_puzzle(puzzle.grid, puzzle.lines, Walk::kWhole);
  EXPECT_EQ(whole.difficulty.steps, static_cast<int>(whole.steps.size()) - 2);
  EXPECT_EQ(explanation.difficulty.steps, whole.difficulty.steps);
}

// Only what the solution rests on: the example's walk of 16 steps keeps 13,
// from the same first step to the same solution, each fact still true.
TEST(Explanation, TheSliceKeepsOnlyTheStepsTheSolutionRestsOn) {
  const auto puzzle = example_puzzle();
  const Explanation slice = explain_puzzle(puzzle.grid, puzzle.lines);
  const Explanation whole = explain_puzzle(puzzle.grid, puzzle.lines, Walk::kWhole);
  ASSERT_EQ(whole.steps.size(), 16u);
  ASSERT_EQ(slice.steps.size(), 13u);
  EXPECT_EQ(slice.steps.front().text, whole.steps.front().text);
  EXPECT_EQ(slice.steps.back().text, whole.steps.back().text);
  expect_facts_hold(slice, survey_solutions(puzzle.grid, 1).listed.front());
  // Row 3's thousands, which only ruled digits out for H on the walk, is
  // left out: H is settled later from the carry.
  EXPECT_EQ(slice.steps[5].text,
            "Row 3: BECA + BKHK = HKFF; in the thousands, no carry into the thousands: B + B = H only for 1 + 1 = 2, "
            "so H = 2");
  for (const Step& step : slice.steps) {
    for (const int used : step.uses) EXPECT_LT(used, static_cast<int>(&step - slice.steps.data()) + 1) << step.text;
  }
}

// What a person sees first: no number starts with 0, then BECA is longer
// than both terms, so B = 1, before any place is worked; then the carries
// of row 3 settle H.
TEST(Explanation, ExampleStartsWithTheLeadingLettersThenTheLength) {
  const auto puzzle = example_puzzle();
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines, Walk::kWhole);
  ASSERT_GE(explanation.steps.size(), 4u);
  EXPECT_EQ(explanation.steps[0].text,
            "H, B, D, J and C lead a number, so B \u2260 0, C \u2260 0, D \u2260 0, H \u2260 0, J \u2260 0");
  EXPECT_EQ(explanation.steps[0].rule, Rule::kLeadingLetters);
  EXPECT_EQ(explanation.steps[1].text,
            "Column 1: HEA + JCE = BECA; HEA + JCE is below 2000, yet BECA has 4 digits, so B = 1");
  EXPECT_EQ(explanation.steps[1].rule, Rule::kLength);
  EXPECT_EQ(explanation.steps[1].fixed[letter_index('B')], 1);
  EXPECT_EQ(explanation.steps[2].text,
            "Row 3: BECA + BKHK = HKFF; in the thousands, B + B + (0 or 1) = H only for 1 + 1 = 2 and 1 + 1 + 1 = 3, "
            "so H \u2260 4, 5, 6, 7, 8, 9");
  // H lost its 0 to the leading letters and its 1 to B = 1: both steps.
  EXPECT_EQ(explanation.steps[2].uses, (std::vector<int>{1, 2}));
  // The letters of a column, not of the whole equation.
  EXPECT_EQ(explanation.steps[2].letters, (std::vector<int>{letter_index('B'), letter_index('H')}));
}

// A carry settled by a split over it is a fact like a digit: the check
// that reads the carry names the split among the steps it uses.
TEST(Explanation, AStepUsesTheSplitThatSettledTheCarryItReads) {
  const auto puzzle = laid_out("00GG+BCEC=BCBE", "x--", "0EEA+FHJF=FKCE", "GHCK-EFBK=EGHD");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  const auto split = std::find_if(explanation.steps.begin(), explanation.steps.end(),
                                  [](const Step& step) { return step.trial > 0 && !step.carries.empty(); });
  ASSERT_NE(split, explanation.steps.end());
  const int number = static_cast<int>(split - explanation.steps.begin()) + 1;
  const CarryFact settled = split->carries.front();
  const auto reader = std::find_if(split + 1, explanation.steps.end(), [&](const Step& step) {
    return step.equation.rfind(equation_name(settled.equation), 0) == 0 &&
           std::find(step.uses.begin(), step.uses.end(), number) != step.uses.end();
  });
  ASSERT_NE(reader, explanation.steps.end()) << split->text;
}

// Taken again in the slice, a split over a carry keeps only the case that
// fails; it still ends with the carry that holds, in its words and its facts.
TEST(Explanation, AKeptSplitOverACarrySaysTheCarryWhoseCaseHolds) {
  const auto puzzle = laid_out("0HAB:00DF=00CF", "+x+", "EAJA+00CH=EAAB", "EBBH-0HKE=EAEG");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  const auto split = std::find_if(explanation.steps.begin(), explanation.steps.end(),
                                  [](const Step& step) { return step.trial > 0 && !step.carries.empty(); });
  ASSERT_NE(split, explanation.steps.end());
  EXPECT_NE(split->text.find("\nif a carry of 1: "), std::string::npos) << split->text;
  // 408 + 8586 = 8994: the tens, 0 + 8 + 1, carry nothing on.
  EXPECT_EQ(split->text.substr(split->text.rfind('\n') + 1), "so no carry into the hundreds of Row 3");
  EXPECT_EQ(split->carries, (std::vector<CarryFact>{{2, 2, 0}}));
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
    for (const Step& step : explanation.steps) trials += step.rule == Rule::kTrial;
    // A hint from a few right digits (and wrong ones ruled out) tells only
    // right digits, and none the solver passed in.
    HeldFacts held;
    for (const int letter : {i % kLetterCount, (i + 3) % kLetterCount, (i + 7) % kLetterCount}) {
      held.digits[letter] = digit_bit(static_cast<int>(survey.listed.front().digit[letter]));
    }
    const int other = (i + 5) % kLetterCount;
    held.digits[other] &= static_cast<DigitSet>(~(kAllDigits & ~digit_bit(static_cast<int>(survey.listed.front().digit[other])) & 0x0f0));
    const Explanation hint = next_hint(generated.grid, lines, held);
    expect_facts_hold(hint, survey.listed.front());
    expect_nothing_held_repeated(hint, held);
  }
  // The sample holds both kinds, and puzzles that need a split.
  EXPECT_GT(unique, 50);
  EXPECT_GT(several, 50);
  EXPECT_GT(trials, 2);
}

const Step* first_split(const Explanation& explanation) {
  for (const Step& step : explanation.steps) {
    if (step.rule == Rule::kTrial) return &step;
  }
  return nullptr;
}

// The two-digit addition grid a person solves in a few lines: B = 0 from
// row 3, column 1 leaves C three digits, one split on C whose two failing
// cases each fail in a line, and the rest follows. Rated hard, not expert:
// a small split is preferred to a check of four or more undecided letters.
// Column 1's units and tens, written out once B = 0 and the carry into the
// tens are known, give 2C + J = 9 without H: what took a check of three
// undecided letters is one relation, and a small split on C ends it.
TEST(Explanation, TheTwoDigitAdditionGridPutsColumnOnesPlacesIntoOneRelation) {
  const auto puzzle = laid_out("00CC+000A=00CF", "+++", "00JH+000D=00GJ", "00HB+000E=00HE");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  ASSERT_NO_FATAL_FAILURE(expect_sound_and_unique(puzzle, explanation));
  EXPECT_LE(explanation.steps.size(), 15u);  // with the leading letters and the solution
  EXPECT_EQ(explanation.difficulty.level, Difficulty::kHard);
  EXPECT_EQ(explanation.steps[1].text, "Row 3: HB + E = HE; in the units, B + E ends in E, so B = 0 and no carry into the tens");
  EXPECT_EQ(explanation.steps[2].carries, (std::vector<CarryFact>{{3, 1, 1}})) << explanation.steps[2].text;
  const Step& relation = explanation.steps[3];
  EXPECT_EQ(relation.rule, Rule::kColumnRelation);
  EXPECT_EQ(
      relation.text,
      "Column 1: CC + JH = HB; the units say C + H = 10 and the tens C + J + 1 = H, so 2C + J = 9 only for "
      "2\u00b71 + 7 = 9, 2\u00b72 + 5 = 9 and 2\u00b74 + 1 = 9, so C \u2260 3, 6, 7, 8, 9, H \u2260 1, 2, 3, 4, 7, "
      "J \u2260 2, 3, 4, 6, 8, 9");
  // It rests on B = 0 and on the carry out of the units.
  EXPECT_EQ(relation.uses, (std::vector<int>{1, 2, 3}));
  const Step* split = first_split(explanation);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->letters, std::vector<int>{letter_index('C')});
  for (const Step& step : explanation.steps) EXPECT_TRUE(&step == split || step.rule != Rule::kTrial) << step.text;
}

// A split on a letter: each case that fails lists only the facts its
// failure rests on, not everything found on the way.
TEST(Explanation, ACaseSplitListsOnlyWhatItsFailureDependsOn) {
  const auto puzzle = laid_out("00AB+BEDC=BAKD", "x:-", "00ED-00BC=00GB", "BAFD-00HB=BEJC");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
  ASSERT_NO_FATAL_FAILURE(expect_sound_and_unique(puzzle, explanation));
  // A split on a carry of row 1 comes first; then one on B.
  const auto on_b = std::find_if(explanation.steps.begin(), explanation.steps.end(), [](const Step& step) {
    return step.rule == Rule::kTrial && step.letters == std::vector<int>{letter_index('B')};
  });
  ASSERT_NE(on_b, explanation.steps.end());
  const Step* split = &*on_b;
  EXPECT_EQ(split->trial, 1);
  EXPECT_EQ(split->text,
            "no rule makes progress; try each digit left for B (1, 3, 6):\n"
            "if B = 3: D = 5 (Column 1), C = 2 (Row 1), Column 2 needs C = 5, but D = 5\n"
            "if B = 6: D \u2260 3, 5, 7 (Column 1), C \u2260 3, 5, 7 (Column 2), C = 2, D = 8 (Row 1), Column 2 "
            "fails\n"
            "so B = 1");
  ASSERT_EQ(explanation.difficulty.case_splits.size(), 2u);
  EXPECT_EQ(explanation.difficulty.case_splits[1].cases, 3);
}

// A split on a letter with many digits: a step per failing case, each with
// only what its failure depends on; the split counts once.
TEST(Explanation, ALetterSplitOverManyDigitsTellsACaseAStep) {
  const auto puzzle = laid_out("BDFH+000B=BDFA", "+-+", "000J-000G=000C", "BDFD+000H=BDBE");
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines, Walk::kWhole);
  ASSERT_NO_FATAL_FAILURE(expect_sound_and_unique(puzzle, explanation));
  std::vector<const Step*> on_a;
  for (const Step& step : explanation.steps) {
    if (step.rule == Rule::kTrial && step.letters == std::vector<int>{letter_index('A')}) on_a.push_back(&step);
  }
  ASSERT_GE(on_a.size(), 3u);
  EXPECT_EQ(on_a[0]->text.rfind("no rule makes progress; try each digit left for A (4, 5, 6, 7, 8, 9):\n", 0), 0u)
      << on_a[0]->text;
  EXPECT_EQ(on_a[1]->text,
            "trying the digits left for A, continued:\n"
            "if A = 5: H = 2 (Column 3), B = 3 (Row 1), Row 3 needs F = 2, but H = 2\n"
            "so A \u2260 5");
  EXPECT_EQ(on_a[2]->excluded[letter_index('A')], digit_bit(6));
  EXPECT_EQ(explanation.difficulty.level, Difficulty::kExpert);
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

// The example with the last letter of HKFF changed: the step that fails
// names the two facts that cannot both hold.
TEST(Explanation, NoSolutionNamesTheClash) {
  struct Case {
    const char* row3;
    const char* equation;
    const char* clash;
  };
  const Case cases[] = {
      {"BECA+BKHK=HKFG", "Column 3: DHJE - CJB = HKFG", "B + G ends in E needs G = 9, but F = 9 already"},
      {"BECA+BKHK=HKFA", "Column 3: DHJE - CJB = HKFA", "B + A ends in E needs A = 8, but F = 8 already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row3);
    const auto puzzle = laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", c.row3);
    ASSERT_EQ(survey_solutions(puzzle.grid, 1).count, 0);
    const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines);
    EXPECT_EQ(explanation.outcome, Outcome::kNone);
    const Step& last = explanation.steps.back();
    EXPECT_EQ(last.equation, c.equation);
    EXPECT_NE(last.text.find(std::string(c.clash) + ": the puzzle has no solution"), std::string::npos) << last.text;
  }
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

// "A=5,B=1" known and "C23" ruled out.
HeldFacts knowledge_of(const std::string& known, const std::string& ruled_out = "") {
  std::array<int, kLetterCount> digits;
  digits.fill(-1);
  for (std::size_t at = 0; at + 2 < known.size() + 1; at += 4) digits[letter_index(known[at])] = known[at + 2] - '0';
  Domains out{};
  if (!ruled_out.empty()) {
    for (std::size_t at = 1; at < ruled_out.size(); ++at) out[letter_index(ruled_out[0])] |= digit_bit(ruled_out[at] - '0');
  }
  return held_facts(digits, out);
}

TEST(Explanation, AHintIsTheNextStepFromWhatTheSolverHolds) {
  const auto puzzle = example_puzzle();
  const DigitTable solution = survey_solutions(puzzle.grid, 1).listed.front();
  const Explanation first = next_hint(puzzle.grid, puzzle.lines, HeldFacts{});
  ASSERT_EQ(first.steps.size(), 1u);
  EXPECT_EQ(first.steps[0].rule, Rule::kLeadingLetters);
  EXPECT_EQ(first.outcome, Outcome::kUnfinished);

  // With B known the length step is not said again, and a digit ruled out
  // is not ruled out again: the hint moves on.
  const HeldFacts held = knowledge_of("B=1", "H0456789");
  const Explanation later = next_hint(puzzle.grid, puzzle.lines, held);
  ASSERT_FALSE(later.steps.empty());
  EXPECT_NE(later.steps.back().rule, Rule::kLength);
  EXPECT_EQ(later.steps.back().excluded[letter_index('H')], 0) << later.steps.back().text;
  expect_facts_hold(later, solution);

  const Explanation done =
      next_hint(puzzle.grid, puzzle.lines, knowledge_of("A=5,B=1,C=7,D=3,E=0,F=9,G=6,H=2,J=8,K=4"));
  EXPECT_EQ(done.outcome, Outcome::kUnique);
  EXPECT_EQ(done.steps[0].rule, Rule::kSolution);
}

TEST(Explanation, TheRestOfTheExplanationFromWhatTheSolverHolds) {
  const auto puzzle = example_puzzle();
  const Explanation rest = explain_puzzle(puzzle.grid, puzzle.lines, knowledge_of("B=1,E=0,A=5"));
  const Explanation whole = explain_puzzle(puzzle.grid, puzzle.lines);
  EXPECT_EQ(rest.outcome, Outcome::kUnique);
  EXPECT_LT(rest.steps.size(), whole.steps.size());
  expect_nothing_held_repeated(rest, knowledge_of("B=1,E=0,A=5"));
  expect_facts_hold(rest, survey_solutions(puzzle.grid, 1).listed.front());
}

TEST(Explanation, WhatTheSolverHoldsThatCannotHoldIsAContradictionThatKeepsTheRightDigitsHidden) {
  const auto puzzle = example_puzzle();
  struct Case {
    const char* known;
    const char* ruled_out;
    const char* starts;
    const char* right;  // the right digit of the wrong letter, never said
  };
  const Case cases[] = {
      {"A=4", "", "A = 4 cannot hold: with it, ", "A = 5"},
      {"A=5,E=0,G=7", "", "G = 7 cannot hold: with it, ", "G = 6"},
      {"A=5,B=5", "", "A and B cannot both be 5: every letter has its own digit", "B = 1"},
      {"H=0", "", "H = 0 cannot hold: H leads the number HEA", "H = 2"},
      // Every letter of row 2 known, and row 2 false: its arithmetic.
      {"J=4,C=7,E=0,F=9,B=1", "", "with your digits, Row 2 reads 470 - 49 = 741, which is false", "J = 8"},
      {"", "B0123456789", "you ruled out every digit for B", "B = 1"},
      // A digit found stands, whatever was ruled out beside it.
      {"B=2", "B2", "B = 2 cannot hold: with it, ", "B = 1"},
  };
  // What is held is not blamed for a puzzle that has no solution at all.
  const auto none = laid_out("0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFG");
  for (const char* known : {"", "A=5"}) {
    const Explanation explanation = next_hint(none.grid, none.lines, knowledge_of(known));
    ASSERT_FALSE(explanation.steps.empty());
    EXPECT_NE(explanation.steps[0].rule, Rule::kContradiction) << known;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.known);
    const Explanation explanation = next_hint(puzzle.grid, puzzle.lines, knowledge_of(c.known, c.ruled_out));
    ASSERT_EQ(explanation.steps.size(), 1u);
    const Step& step = explanation.steps[0];
    EXPECT_EQ(step.rule, Rule::kContradiction);
    EXPECT_EQ(step.text.rfind(c.starts, 0), 0u) << step.text;
    EXPECT_EQ(step.text.find(c.right), std::string::npos) << step.text;
  }
}

// What follows from a wrong digit goes through digits that hold in the
// solution too ("E = 0", "B = 1"): only the digit and the equation that then
// fails are said, as facts the text is made from.
TEST(Explanation, AWrongKnownDigitNamesTheEquationThatFailsAndNothingThatFollows) {
  const auto puzzle = example_puzzle();
  struct Case {
    const char* known;
    const char* ruled_out;
    const char* claim;
    ClashKind kind;
  };
  const Case cases[] = {
      {"F=3", "", "F = 3 cannot hold", ClashKind::kWrongDigit},
      {"A=4", "", "A = 4 cannot hold", ClashKind::kWrongDigit},
      {"A=5,E=0,G=7", "", "G = 7 cannot hold", ClashKind::kWrongDigit},
      {"B=1,K=3", "", "K = 3 cannot hold", ClashKind::kWrongDigit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.known);
    const Explanation explanation = next_hint(puzzle.grid, puzzle.lines, knowledge_of(c.known, c.ruled_out));
    ASSERT_EQ(explanation.steps.size(), 1u);
    const Step& step = explanation.steps[0];
    ASSERT_EQ(step.rule, Rule::kContradiction);
    EXPECT_EQ(step.clash.kind, c.kind);
    EXPECT_GE(step.clash.equation, 0);
    EXPECT_TRUE(refutes_without_telling(step.text, c.claim, c.known));
  }
}

// A right digit ruled out is said as that, without naming the letter or the
// digit: either would tell the player a right digit.
TEST(Explanation, ARightDigitRuledOutIsSaidAsNeededWithoutNamingIt) {
  const auto puzzle = example_puzzle();
  for (const char* known : {"", "A=5"}) {
    SCOPED_TRACE(known);
    const Explanation explanation = next_hint(puzzle.grid, puzzle.lines, knowledge_of(known, "B1"));
    ASSERT_EQ(explanation.steps.size(), 1u);
    const Step& step = explanation.steps[0];
    ASSERT_EQ(step.rule, Rule::kContradiction);
    EXPECT_EQ(step.clash.kind, ClashKind::kRuledOutNeeded);
    EXPECT_EQ(step.text, "a digit you ruled out is needed: without it, Column 1 cannot hold");
  }
}

}  // namespace
}  // namespace lettercross
