#include "explain/explanation.hpp"

#include <limits>

#include "explain/explainer.hpp"
#include "explain/letter_lists.hpp"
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

Explanation single_step(Rule rule, std::string text) {
  Explanation explanation;
  Step step;
  step.rule = rule;
  step.text = std::move(text);
  explanation.steps.push_back(step);
  return explanation;
}

// Why the known digits cannot all hold, or "" when they can, without
// telling any right digit: the clash of two known digits, a leading 0, or
// the chain from a known digit (alone if one suffices) to a contradiction.
std::string known_digits_clash(const GridView& view, const Explainer& explainer,
                               const std::array<int, kLetterCount>& known) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known[letter] < 0) continue;
    for (int other = letter + 1; other < kLetterCount; ++other) {
      if (known[other] == known[letter]) {
        return std::string(1, kLetters[letter]) + " and " + kLetters[other] + " cannot both be " +
               static_cast<char>('0' + known[letter]) + ": every letter has its own digit";
      }
    }
  }
  for (const NumberView& number : view.number) {
    if (number.length == 0) continue;
    const int lead = number.code[4 - number.length];
    if (known[lead] == 0) {
      return std::string(1, kLetters[lead]) + " = 0 cannot hold: " + kLetters[lead] + " leads the number " +
             number.text;
    }
  }
  Domains all = open_domains();
  bool any_known = false;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known[letter] < 0) continue;
    all[letter] = digit_bit(known[letter]);
    any_known = true;
  }
  settle_known_digits(all, nullptr);
  std::string chain;
  int deepest = 0;
  bool cut = false;
  if (!any_known || !explainer.refute(all, Explainer::kDeepestTrial, chain, deepest, cut)) return "";
  // A puzzle without a solution fails whatever is known; its steps say why.
  std::string own_chain;
  if (explainer.refute(open_domains(), Explainer::kDeepestTrial, own_chain, deepest, cut)) return "";
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known[letter] < 0) continue;
    Domains alone = open_domains();
    alone[letter] = digit_bit(known[letter]);
    settle_known_digits(alone, nullptr);
    std::string alone_chain;
    if (explainer.refute(alone, Explainer::kDeepestTrial, alone_chain, deepest, cut)) {
      return std::string(1, kLetters[letter]) + " = " + static_cast<char>('0' + known[letter]) +
             " cannot hold: with it, " + alone_chain;
    }
  }
  return "the digits you know cannot all hold together: with them, " + chain;
}

}  // namespace

Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines) {
  if (scratch_result_can_matter(grid)) return search_only(grid);
  const GridView view = view_grid(grid, lines);
  Explanation explanation = Explainer(view).run(open_domains(), std::numeric_limits<std::size_t>::max());
  if (explanation.outcome == Outcome::kSeveral) {
    explanation.steps.back().text += "; " + open_letters_text(survey_solutions(grid, 0));
  }
  return explanation;
}

Explanation next_step(const PuzzleGrid& grid, const PuzzleLines& lines, const std::array<int, kLetterCount>& known) {
  if (scratch_result_can_matter(grid)) return search_only(grid);
  const GridView view = view_grid(grid, lines);
  const Explainer explainer(view);
  if (std::string clash = known_digits_clash(view, explainer, known); !clash.empty()) {
    return single_step(Rule::kContradiction, std::move(clash));
  }
  Domains domains = open_domains();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known[letter] >= 0) domains[letter] = digit_bit(known[letter]);
  }
  settle_known_digits(domains, nullptr);
  Explanation explanation = explainer.run(domains, 1);
  if (explanation.outcome == Outcome::kSeveral) {
    explanation.steps.back().text += "; " + open_letters_text(survey_solutions(grid, 0));
  }
  return explanation;
}

}  // namespace lettercross
