#include "explain/explainer.hpp"

#include <algorithm>

#include "explain/deduction_rules.hpp"
#include "explain/letter_lists.hpp"

namespace lettercross {
namespace {

using RuleFunction = std::optional<Deduction> (*)(const GridView&, const Domains&);

// From the easiest to the hardest: the first that makes progress is used, so
// a puzzle is rated by the hardest rule it cannot do without.
constexpr RuleFunction kRules[] = {
    leading_letters_rule, units_rule, identity_rule, small_products_rule,
    length_rule,          carries_rule, bounds_rule, all_different_rule,
};

// The open letter with the fewest digits left, the first in letter order
// among equals.
int trial_letter(const Domains& domains) {
  int best = -1;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (is_single(domains[letter])) continue;
    if (best < 0 || digit_count(domains[letter]) < digit_count(domains[best])) best = letter;
  }
  return best;
}

std::string assumption(int letter, int digit) {
  return std::string(1, kLetters[letter]) + " = " + static_cast<char>('0' + digit);
}

// The domains with `letter` = `digit`; false when that clashes at once with
// a letter already known.
bool assume(Domains& domains, int letter, int digit) {
  domains[letter] = digit_bit(digit);
  return settle_known_digits(domains, nullptr);
}

std::string joined(const std::vector<std::string>& links) {
  std::string text;
  for (const std::string& link : links) {
    if (link.empty()) continue;
    text += (text.empty() ? "" : ", ") + link;
  }
  return text;
}

}  // namespace

std::optional<RecordedStep> Explainer::rule_step(const Domains& domains) const {
  for (const RuleFunction rule : kRules) {
    if (const std::optional<Deduction> deduction = rule(view_, domains)) {
      return record_step(view_, *deduction, domains);
    }
  }
  return std::nullopt;
}

bool Explainer::refute(const Domains& start, int depth, std::string& chain, int& deepest, bool& cut) const {
  Domains domains = start;
  std::vector<std::string> links;
  for (;;) {
    const std::optional<RecordedStep> recorded = rule_step(domains);
    if (!recorded) break;
    links.push_back(recorded->link);
    if (recorded->contradiction) {
      chain = joined(links);
      return true;
    }
    domains = recorded->after;
  }
  if (all_known(domains)) return false;
  if (depth == 0) {
    cut = true;
    return false;
  }

  const int letter = trial_letter(domains);
  std::string tries;
  int nested = 0;
  for (DigitSet open = domains[letter]; open != 0; open &= open - 1) {
    const int digit = lowest_digit(open);
    Domains branch = domains;
    std::string branch_chain = "a letter already has that digit";
    int branch_depth = 0;
    if (assume(branch, letter, digit) && !refute(branch, depth - 1, branch_chain, branch_depth, cut)) return false;
    nested = std::max(nested, branch_depth);
    tries += (tries.empty() ? "" : "; ") + std::string("if ") + assumption(letter, digit) + " then " + branch_chain;
  }
  deepest = std::max(deepest, nested + 1);
  links.push_back(std::string("trying ") + kLetters[letter] + ": " + tries);
  chain = joined(links);
  return true;
}

RecordedStep Explainer::trial_step(const Domains& domains, bool& several) const {
  const int letter = trial_letter(domains);
  RecordedStep recorded;
  recorded.after = domains;
  Step& step = recorded.step;
  step.rule = Rule::kTrial;
  // Shallow trials first: a person tries the simple chains before the long ones.
  for (int depth = 0; depth < kDeepestTrial; ++depth) {
    std::string tries;
    DigitSet refuted = 0;
    int deepest = 0;
    bool cut = false;
    for (DigitSet open = domains[letter]; open != 0; open &= open - 1) {
      const int digit = lowest_digit(open);
      Domains branch = domains;
      std::string chain = "a letter already has that digit";
      if (assume(branch, letter, digit) && !refute(branch, depth, chain, deepest, cut)) continue;
      refuted |= digit_bit(digit);
      tries += "; if " + assumption(letter, digit) + " then " + chain;
    }
    // Every digit reached a solution: deeper trials cannot change that.
    if (refuted == 0 && !cut) break;
    if (refuted == 0) continue;
    Domains tried = domains;
    tried[letter] &= static_cast<DigitSet>(~refuted);
    recorded.after = tried;
    std::string notes;
    recorded.contradiction = tried[letter] == 0 || !settle_known_digits(recorded.after, &notes);
    step.trial = deepest + 1;
    step.text = std::string("no rule makes progress, so try the digits left for ") + kLetters[letter] + tries +
                "; so " + changes_text(domains, tried) + notes;
    for (int other = 0; other < kLetterCount; ++other) {
      if (is_single(recorded.after[other]) && !is_single(domains[other])) {
        step.fixed[other] = lowest_digit(recorded.after[other]);
      }
    }
    if (step.fixed[letter] < 0) step.excluded[letter] = refuted;
    return recorded;
  }
  // Every digit left for the letter leads to a full solution.
  several = true;
  step.rule = Rule::kSeveralSolutions;
  std::vector<std::string> digits;
  for (DigitSet open = domains[letter]; open != 0; open &= open - 1) {
    digits.push_back(assumption(letter, lowest_digit(open)));
  }
  std::string list;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == digits.size() ? " and " : ", ") + digits[i];
  }
  step.text = std::string("no rule makes progress; trying the digits left for ") + kLetters[letter] + ", " + list +
              " each lead to a full solution, so the puzzle has several solutions";
  step.trial = 1;
  return recorded;
}

Explanation Explainer::run(Domains domains, std::size_t most_steps) const {
  Explanation explanation;
  auto finish = [&](Outcome outcome) {
    explanation.outcome = outcome;
    for (const Step& step : explanation.steps) {
      explanation.difficulty = std::max(explanation.difficulty, rule_difficulty(step.rule));
    }
    explanation.deduction_steps = static_cast<int>(explanation.steps.size());
    if (outcome != Outcome::kUnfinished) --explanation.deduction_steps;
    return explanation;
  };
  while (explanation.steps.size() < most_steps) {
    std::optional<RecordedStep> recorded = rule_step(domains);
    bool several = false;
    if (!recorded) {
      if (all_known(domains)) {
        Step solution;
        solution.rule = Rule::kSolution;
        solution.text = "every letter is known:";
        for (int letter = 0; letter < kLetterCount; ++letter) {
          solution.fixed[letter] = lowest_digit(domains[letter]);
          solution.text += std::string(" ") + kLetters[letter] + static_cast<char>('0' + solution.fixed[letter]);
        }
        explanation.steps.push_back(solution);
        return finish(Outcome::kUnique);
      }
      recorded = trial_step(domains, several);
    }
    if (recorded->contradiction) recorded->step.text += ": the puzzle has no solution";
    explanation.steps.push_back(recorded->step);
    if (several) return finish(Outcome::kSeveral);
    if (recorded->contradiction) return finish(Outcome::kNone);
    domains = recorded->after;
  }
  return finish(Outcome::kUnfinished);
}

}  // namespace lettercross
