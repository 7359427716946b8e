#include "explain/explanation.hpp"

#include <algorithm>
#include <limits>

#include "explain/deduction_rules.hpp"
#include "explain/explainer.hpp"
#include "explain/knowledge_clash.hpp"
#include "explain/solution_slice.hpp"
#include "explain/step_text.hpp"
#include "results/answer_line.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

// "open letters: D (2, 7), E (4, 6)".
std::string open_letters_text(const SolutionSurvey& survey) {
  std::string text = "open letters:";
  for (const int letter : survey.open_letters()) {
    text += std::string(" ") + kLetters[letter] + " (" + digit_list(static_cast<DigitSet>(survey.digits_taken[letter])) + ")";
  }
  return text;
}

// The carried scratch result decides such a grid, and no reasoning about
// the equations alone can follow it: only the search's own answer is given.
Explanation search_only(const PuzzleGrid& grid) {
  const SolutionSurvey survey = survey_solutions(grid, 1);
  Explanation explanation;
  explanation.search_only = true;
  Step step;
  step.rule = Rule::kSearchOnly;
  step.text = "this grid is solved by search only: ";
  if (survey.count == 0) {
    explanation.outcome = Outcome::kNone;
    step.text += "no solution";
  } else if (survey.count == 1) {
    explanation.outcome = Outcome::kUnique;
    step.text += answer_line(survey.listed.front());
    for (int letter = 0; letter < kLetterCount; ++letter) {
      step.fixed[letter] = static_cast<int>(survey.listed.front().digit[letter]);
    }
  } else {
    explanation.outcome = Outcome::kSeveral;
    step.text += std::to_string(survey.count) + " solutions; " + open_letters_text(survey);
  }
  explanation.steps.push_back(step);
  return explanation;
}

Rule step_rule(const StepFacts& facts) {
  switch (facts.kind) {
    case StepKind::kDeduction: return facts.deduction.rule;
    case StepKind::kTrial: return Rule::kTrial;
    case StepKind::kSeveral: return Rule::kSeveralSolutions;
    case StepKind::kSolution: break;
  }
  return Rule::kSolution;
}

// Every letter whose digits a step reads: a bounds step reads the range of
// each letter of its equation, a digit only one letter can take reads every
// letter's digits, the leading letters the letters they name.
std::vector<int> letters_read(const GridView& view, const Deduction& deduction) {
  switch (deduction.rule) {
    case Rule::kBounds:
      return tail_letters(view, view.equation[static_cast<std::size_t>(deduction.equation)].relation, 4);
    case Rule::kAllDifferent: {
      std::vector<int> every(kLetterCount);
      for (int letter = 0; letter < kLetterCount; ++letter) every[static_cast<std::size_t>(letter)] = letter;
      return every;
    }
    case Rule::kLeadingLetters: return deduction.named;
    default: return deduction.letters;
  }
}

// The earlier steps whose conclusions about the letters (or the carry) a
// step reads: for each, the last step that narrowed it.
std::vector<int> steps_used(const GridView& view, const std::vector<StepFacts>& run, std::size_t at) {
  const StepFacts& facts = run[at];
  std::vector<int> letters;
  if (facts.kind == StepKind::kDeduction) letters = letters_read(view, facts.deduction);
  if (facts.kind == StepKind::kTrial && facts.trial->letter >= 0) letters = {facts.trial->letter};
  std::vector<int> uses;
  auto add = [&](std::size_t step) {
    const int number = static_cast<int>(step) + 1;
    if (std::find(uses.begin(), uses.end(), number) == uses.end()) uses.push_back(number);
  };
  for (const int letter : letters) {
    for (std::size_t earlier = at; earlier-- > 0;) {
      if (run[earlier].before[letter] != run[earlier].after[letter]) {
        add(earlier);
        break;
      }
    }
  }
  const Deduction& deduction = facts.deduction;
  std::vector<int> carry_places;
  if (facts.kind == StepKind::kDeduction) carry_places = carries_read(deduction);
  if (facts.kind == StepKind::kDeduction && deduction.shape == CheckShape::kColumn && deduction.carry_in >= 0 &&
      deduction.column > 0) {
    carry_places.push_back(deduction.column);
  }
  for (const int place : carry_places) {
    for (std::size_t earlier = at; earlier-- > 0;) {
      const Deduction& before = run[earlier].deduction;
      if (run[earlier].kind != StepKind::kDeduction || before.equation != deduction.equation) continue;
      const bool settles = std::any_of(before.settled.begin(), before.settled.end(),
                                       [&](const std::array<int, 2>& fact) { return fact[0] == place; });
      if (settles) {
        add(earlier);
        break;
      }
    }
  }
  std::sort(uses.begin(), uses.end());
  return uses;
}

Step make_step(const GridView& view, const std::vector<StepFacts>& run, std::size_t at, int first_number) {
  const StepFacts& facts = run[at];
  Step step;
  step.rule = step_rule(facts);
  if (facts.kind == StepKind::kDeduction && facts.deduction.equation >= 0) {
    step.equation = view.equation[static_cast<std::size_t>(facts.deduction.equation)].label;
  }
  step.text = step_text(view, facts);
  const Domains& drawn = facts.kind == StepKind::kDeduction ? facts.deduction.after : facts.after;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (facts.kind == StepKind::kSolution || (is_single(facts.after[letter]) && !is_single(facts.before[letter]))) {
      step.fixed[letter] = lowest_digit(facts.after[letter]);
    } else {
      step.excluded[letter] = facts.before[letter] & static_cast<DigitSet>(~drawn[letter]);
    }
  }
  if (facts.kind == StepKind::kDeduction) step.letters = letters_read(view, facts.deduction);
  if (facts.kind == StepKind::kTrial || facts.kind == StepKind::kSeveral) {
    if (facts.trial->letter >= 0) step.letters = {facts.trial->letter};
    step.trial = facts.kind == StepKind::kTrial ? facts.trial->depth : 1;
  }
  for (const int used : steps_used(view, run, at)) step.uses.push_back(used + first_number - 1);
  if (facts.kind == StepKind::kDeduction) {
    for (const auto& [place, carry] : facts.deduction.settled) step.carries.push_back({facts.deduction.equation, place, carry});
  }
  if (facts.kind == StepKind::kTrial && facts.trial->letter < 0 && !facts.contradiction) {
    const TrialFacts& trial = *facts.trial;
    step.carries.push_back({trial.equation, trial.place, trial.cases[0].refuted ? 1 : 0});
  }
  return step;
}

// The explanation of `shown`, rated on the whole walk `run` as --check and
// the generator rate it.
Explanation explanation_of(const GridView& view, const PuzzleGrid& grid, const Run& run, const Run& shown) {
  Explanation explanation;
  switch (run.end) {
    case RunEnd::kUnique: explanation.outcome = Outcome::kUnique; break;
    case RunEnd::kSeveral: explanation.outcome = Outcome::kSeveral; break;
    case RunEnd::kNone: explanation.outcome = Outcome::kNone; break;
    case RunEnd::kUnfinished: explanation.outcome = Outcome::kUnfinished; break;
  }
  for (std::size_t at = 0; at < shown.steps.size(); ++at) explanation.steps.push_back(make_step(view, shown.steps, at, 1));
  for (const StepFacts& step : run.steps) add_step(explanation.difficulty, step);
  if (explanation.outcome == Outcome::kSeveral) {
    explanation.steps.back().text += "; " + open_letters_text(survey_solutions(grid, 0));
  }
  return explanation;
}

Explanation contradiction(const GridView& view, const KnowledgeClash& clash, const HeldFacts& held) {
  Explanation explanation;
  Step step;
  step.rule = Rule::kContradiction;
  step.clash = clash;
  step.text = clash_text(view, clash, held);
  explanation.steps.push_back(step);
  return explanation;
}

// Whether a step fixes a digit or rules one out, or ends the run; a step
// that only settles a carry does neither.
bool changes_digits(const StepFacts& step) {
  return step.kind == StepKind::kSolution || step.kind == StepKind::kSeveral || step.contradiction ||
         step.before != step.after;
}

// The carry steps before the last of `run` that it rests on, first to last:
// those that settle a carry of an equation a later one of them reads. A
// check reads the carries of its own equation; a case split may read any.
std::vector<std::size_t> carry_reasons(const std::vector<StepFacts>& run) {
  constexpr unsigned kEveryEquation = 0x3f;
  auto reads = [](const StepFacts& step) {
    if (step.kind == StepKind::kDeduction) return step.deduction.equation >= 0 ? 1u << step.deduction.equation : 0u;
    return step.kind == StepKind::kTrial ? kEveryEquation : 0u;
  };
  unsigned needed = reads(run.back());
  std::vector<std::size_t> reasons;
  for (std::size_t at = run.size() - 1; at-- > 0;) {
    const StepFacts& step = run[at];
    const int equation = step.kind == StepKind::kDeduction ? step.deduction.equation : step.trial->equation;
    if (equation < 0 || (needed & (1u << equation)) == 0) continue;
    reasons.insert(reasons.begin(), at);
    needed |= reads(step);
  }
  return reasons;
}

// One step from the steps of a run up to the first that changes a digit
// (`told` in words): that step, with the carries it rests on said after it
// as its reasons.
Step hint_of(const Explanation& told, const Run& run) {
  Step hint = told.steps.back();
  hint.uses.clear();
  for (const std::size_t at : carry_reasons(run.steps)) {
    const Step& reason = told.steps[at];
    hint.text += "\nbecause " + reason.text;
    hint.carries.insert(hint.carries.end(), reason.carries.begin(), reason.carries.end());
  }
  return hint;
}

}  // namespace

Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, Walk walk) {
  return explain_puzzle(grid, lines, HeldFacts{}, walk);
}

Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, const HeldFacts& held, Walk walk) {
  if (scratch_result_can_matter(grid)) return search_only(grid);
  const GridView view = view_grid(grid, lines);
  const Explainer explainer(view);
  if (const KnowledgeClash clash = knowledge_clash(view, explainer, held); clash.kind != ClashKind::kNone) {
    return contradiction(view, clash, held);
  }
  const HeldFacts start = start_state(held);
  const Run run = explainer.run(start, std::numeric_limits<std::size_t>::max());
  return explanation_of(view, grid, run, walk == Walk::kWhole ? run : solution_slice(explainer, start, run));
}

Explanation next_hint(const PuzzleGrid& grid, const PuzzleLines& lines, const HeldFacts& held) {
  if (scratch_result_can_matter(grid)) return search_only(grid);
  const GridView view = view_grid(grid, lines);
  const Explainer explainer(view);
  if (const KnowledgeClash clash = knowledge_clash(view, explainer, held); clash.kind != ClashKind::kNone) {
    return contradiction(view, clash, held);
  }
  // No limit on how far: every step but the last only settles carries.
  const Run run = explainer.run(start_state(held), std::numeric_limits<std::size_t>::max(),
                                [](const StepFacts& step) { return !changes_digits(step); });
  Explanation hint = explanation_of(view, grid, run, run);
  hint.steps = {hint_of(hint, run)};
  return hint;
}

}  // namespace lettercross
