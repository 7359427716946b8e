// The steps an explanation keeps, each taken only from the puzzle and the
// facts of the steps it names in `uses`: a checker that knows nothing but the
// grid's arithmetic tries every assignment of the step's equations and finds
// none that goes against what the step concludes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "explain/brute_force_check.hpp"
#include "explain/explainer.hpp"
#include "explain/explanation.hpp"
#include "explain/generated_table.hpp"
#include "explain/knowledge_clash.hpp"
#include "explain/solution_slice.hpp"

namespace lettercross {
namespace {

using testing::Conclusion;
using testing::Premises;

unsigned equations_of(const Deduction& deduction) { return deduction.equation >= 0 ? 1u << deduction.equation : 0u; }

// What a conclusion inside a case says that a later one of the case uses:
// the digits it takes from the letters it shows, the carries it settles if
// it shows them. One that leaves a letter without digits leaves it none.
Conclusion link_conclusion(const ChainLink& link) {
  Conclusion conclusion;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const auto at = static_cast<std::size_t>(letter);
    if (link.contradiction && link.after[at] == 0) {
      conclusion.gone[at] = kAllDigits;
    } else if (link.contradiction || (link.shown & digit_bit(letter)) != 0) {
      conclusion.gone[at] = link.before[at] & static_cast<DigitSet>(~link.after[at]);
    }
  }
  if (link.shows_carry) {
    for (const auto& [place, carry] : link.deduction.settled) {
      conclusion.carries.push_back({link.deduction.equation, place, carry});
    }
  }
  return conclusion;
}

void take(const Conclusion& conclusion, Premises& premises) {
  for (std::size_t letter = 0; letter < kLetterCount; ++letter) {
    premises.digits[letter] &= static_cast<DigitSet>(~conclusion.gone[letter]);
  }
  premises.carries.insert(premises.carries.end(), conclusion.carries.begin(), conclusion.carries.end());
}

std::string split_fault(const PuzzleGrid& grid, const TrialFacts& trial, const Premises& premises);

// A split within a case fails only when it tries every digit its letter
// can take under the premises.
std::string nested_fault(const PuzzleGrid& grid, const TrialFacts& trial, const Premises& premises) {
  if (std::string fault = split_fault(grid, trial, premises); !fault.empty()) return fault;
  Conclusion nothing_holds;
  nothing_holds.gone.fill(kAllDigits);
  const auto letter = static_cast<std::size_t>(trial.letter);
  for (DigitSet open = premises.digits[letter]; open != 0; open &= open - 1) {
    const int digit = lowest_digit(open);
    const bool tried = std::any_of(trial.cases.begin(), trial.cases.end(),
                                   [&](const CaseFacts& facts) { return facts.refuted && facts.digit == digit; });
    Premises with = premises;
    with.digits[letter] = digit_bit(digit);
    if (!tried && testing::counterexample(grid, 0, with, nothing_holds).empty()) {
      return std::string("the split never tries ") + kLetters[letter] + " = " + std::to_string(digit);
    }
  }
  return "";
}

// Each conclusion of a case, in order, from the case's premises and the
// conclusions before it, on its own equation; the case ends failing.
std::string case_fault(const PuzzleGrid& grid, const CaseFacts& facts, Premises premises) {
  Conclusion nothing_holds;
  nothing_holds.gone.fill(kAllDigits);
  if (facts.chain.empty()) return testing::counterexample(grid, 0, premises, nothing_holds);
  for (const ChainLink& link : facts.chain) {
    const std::string fault =
        link.nested ? nested_fault(grid, *link.nested, premises)
                    : testing::counterexample(grid, equations_of(link.deduction), premises, link_conclusion(link));
    if (!fault.empty()) return fault;
    if (link.contradiction) return "";
    take(link_conclusion(link), premises);
  }
  return "the case does not end failing";
}

std::string split_fault(const PuzzleGrid& grid, const TrialFacts& trial, const Premises& premises) {
  for (const CaseFacts& facts : trial.cases) {
    if (!facts.refuted) continue;
    Premises with = premises;
    if (trial.letter >= 0) {
      with.digits[static_cast<std::size_t>(trial.letter)] &= digit_bit(facts.digit);
    } else {
      with.carries.push_back({trial.equation, trial.place, facts.digit});
    }
    const std::string fault = case_fault(grid, facts, with);
    if (!fault.empty()) return "if " + std::to_string(facts.digit) + ": " + fault;
  }
  return "";
}

// The facts of the steps `step` uses: the digits they fix or rule out, the
// carries they settle.
Premises premises_of(const Explanation& explanation, const Step& step) {
  Premises premises;
  for (const int used : step.uses) {
    const Step& earlier = explanation.steps[static_cast<std::size_t>(used - 1)];
    for (int letter = 0; letter < kLetterCount; ++letter) {
      DigitSet& digits = premises.digits[static_cast<std::size_t>(letter)];
      if (earlier.fixed[letter] >= 0) digits &= digit_bit(earlier.fixed[letter]);
      digits &= static_cast<DigitSet>(~earlier.excluded[letter]);
    }
    for (const CarryFact& carry : earlier.carries) {
      premises.carries.push_back({carry.equation, carry.place, carry.carry});
    }
  }
  return premises;
}

// A letter it fixes loses every other digit the premises leave it.
Conclusion conclusion_of(const Step& step, const Premises& premises) {
  Conclusion conclusion;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const DigitSet before = premises.digits[static_cast<std::size_t>(letter)];
    conclusion.gone[static_cast<std::size_t>(letter)] =
        step.fixed[letter] >= 0 ? static_cast<DigitSet>(before & ~digit_bit(step.fixed[letter]))
                                : step.excluded[letter];
  }
  for (const CarryFact& carry : step.carries) conclusion.carries.push_back({carry.equation, carry.place, carry.carry});
  return conclusion;
}

// The run an explanation shows, with the facts of each step.
lettercross::Run shown_run(const GridView& view, Walk walk) {
  const Explainer explainer(view);
  const HeldFacts start = start_state(HeldFacts{});
  lettercross::Run run = explainer.run(start, std::numeric_limits<std::size_t>::max());
  return walk == Walk::kWhole ? run : solution_slice(explainer, start, run);
}

struct Tally {
  int checked = 0;
  int splits = 0;
  // Steps that need what they use: without it the checker finds an
  // assignment against them.
  int needing = 0;
  int split_needing = 0;
};

// A rule's step on its equation; a split case by case, then what follows
// from the digits it rules out and every letter differing.
std::string step_fault(const PuzzleGrid& grid, const StepFacts& facts, const Step& step, const Premises& premises) {
  if (facts.kind != StepKind::kTrial) {
    return testing::counterexample(grid, equations_of(facts.deduction), premises, conclusion_of(step, premises));
  }
  if (std::string fault = split_fault(grid, *facts.trial, premises); !fault.empty()) return fault;
  if (facts.trial->letter < 0) return "";
  Premises after = premises;
  for (const CaseFacts& tried : facts.trial->cases) {
    if (!tried.refuted) continue;
    after.digits[static_cast<std::size_t>(facts.trial->letter)] &= static_cast<DigitSet>(~digit_bit(tried.digit));
  }
  return testing::counterexample(grid, 0, after, conclusion_of(step, premises));
}

void check_steps(const testing::TablePuzzle& puzzle, Walk walk, Tally& tally) {
  const GridView view = view_grid(puzzle.grid, puzzle.lines);
  const lettercross::Run shown = shown_run(view, walk);
  const Explanation explanation = explain_puzzle(puzzle.grid, puzzle.lines, walk);
  ASSERT_EQ(explanation.steps.size(), shown.steps.size());
  for (std::size_t at = 0; at < explanation.steps.size(); ++at) {
    const Step& step = explanation.steps[at];
    if (step.rule == Rule::kSolution) continue;
    for (const int used : step.uses) ASSERT_TRUE(used >= 1 && used <= static_cast<int>(at)) << step.text;
    const Premises premises = premises_of(explanation, step);
    EXPECT_EQ(step_fault(puzzle.grid, shown.steps[at], step, premises), "") << "step " << at + 1 << ": " << step.text;
    const bool needs = !step_fault(puzzle.grid, shown.steps[at], step, Premises{}).empty();
    tally.needing += needs;
    tally.split_needing += needs && step.trial > 0;
    ++tally.checked;
    tally.splits += step.trial > 0;
  }
}

// The kept steps, and every step of the whole walk, which holds more splits.
TEST(SliceProvenance, EachStepFollowsFromThePuzzleAndTheStepsItUses) {
  const std::vector<testing::TablePuzzle> table = testing::generated_table({7, 11}, 150);
  EXPECT_GE(table.size(), 250u);
  for (const Walk walk : {Walk::kSlice, Walk::kWhole}) {
    Tally tally;
    for (const testing::TablePuzzle& puzzle : table) {
      SCOPED_TRACE(testing::lines_text(puzzle.lines) + (walk == Walk::kWhole ? ", whole walk" : ""));
      check_steps(puzzle, walk, tally);
    }
    // Column relations leave few puzzles that need a split: 9 in this table.
    EXPECT_GT(tally.splits, 5);
    EXPECT_GT(tally.needing, tally.checked / 2);
    EXPECT_GT(tally.split_needing, 3 * tally.splits / 4);
  }
}

}  // namespace
}  // namespace lettercross
