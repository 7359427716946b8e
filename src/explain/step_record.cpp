/*
 * Turns one deduction into a step to be told: its sentence, the digits it fixed or excluded, and a
 * short link for use in a chain. The rule's own result and the result after known digits are taken
 * from other letters are kept apart throughout, since the text words them differently.
 */
#include "explain/step_record.hpp"

#include "explain/letter_lists.hpp"

namespace lettercross {
namespace {

std::string digit_name(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

bool any_empty(const Domains& domains) {
  for (const DigitSet set : domains) {
    if (set == 0) return true;
  }
  return false;
}

}  // namespace

bool settle_known_digits(Domains& domains, std::string* notes) {
  const Domains start = domains;
  for (bool changed = true; changed;) {
    changed = false;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (!is_single(domains[letter])) continue;
      for (int other = 0; other < kLetterCount; ++other) {
        if (other == letter || (domains[other] & domains[letter]) == 0) continue;
        domains[other] &= static_cast<DigitSet>(~domains[letter]);
        changed = true;
      }
    }
  }
  // Written after the loop has finished, so each letter is described once, in its final state. A
  // letter that shrank but still has several digits gets no note.
  for (int letter = 0; letter < kLetterCount && notes != nullptr; ++letter) {
    if (domains[letter] == start[letter]) continue;
    if (domains[letter] == 0) {
      *notes += std::string("; no digit is left for ") + kLetters[letter];
    } else if (is_single(domains[letter])) {
      *notes += "; only " + digit_name(lowest_digit(domains[letter])) + " remains for " + kLetters[letter];
    }
  }
  return !any_empty(domains);
}

RecordedStep record_step(const GridView& view, const Deduction& deduction, const Domains& before) {
  RecordedStep recorded;
  Step& step = recorded.step;
  step.rule = deduction.rule;
  const EquationView* eq = deduction.equation >= 0 ? &view.equation[deduction.equation] : nullptr;
  if (eq != nullptr) step.equation = eq->label;

  const bool rule_fails = any_empty(deduction.after);
  std::string notes;
  recorded.after = deduction.after;
  // When the rule itself empties a letter, settling is skipped: `notes` stays empty and `after` is
  // the rule's own result.
  const bool settled = rule_fails || settle_known_digits(recorded.after, &notes);
  recorded.contradiction = rule_fails || !settled;

  step.text = eq != nullptr ? eq->label + "; " + deduction.reason : deduction.reason;
  // A rule that empties every letter has said in its reason what fails.
  bool every_letter_empty = true;
  for (const DigitSet set : deduction.after) every_letter_empty &= set == 0;
  if (!every_letter_empty) step.text += ", so " + changes_text(before, deduction.after);
  step.text += notes;

  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (is_single(recorded.after[letter]) && !is_single(before[letter])) {
      step.fixed[letter] = lowest_digit(recorded.after[letter]);
    } else {
      // Counts only what the rule removed: from {2, 5, 7, 8}, if the rule takes 8 and settling
      // then takes 5, just 8 is listed.
      step.excluded[letter] = before[letter] & static_cast<DigitSet>(~deduction.after[letter]);
    }
  }
  const std::string where = eq != nullptr ? eq->name : rule_name(deduction.rule);
  if (recorded.contradiction) {
    recorded.link = every_letter_empty ? deduction.reason : where + " fails";
    return recorded;
  }
  // Leading letters are never 0 in any chain: saying so again adds nothing.
  if (deduction.rule == Rule::kLeadingLetters) return recorded;
  recorded.link = changes_text(before, deduction.after);
  // Adds the letters that became known only through settling, which the rule's changes do not
  // show: left at {2, 5} by the rule and then losing 5, a letter is added as "= 2".
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (step.fixed[letter] >= 0 && !is_single(deduction.after[letter])) {
      recorded.link += std::string(", ") + kLetters[letter] + " = " + digit_name(step.fixed[letter]);
    }
  }
  recorded.link += " (" + where + ")";
  return recorded;
}

}  // namespace lettercross
