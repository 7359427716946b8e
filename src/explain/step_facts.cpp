/*
 * Works out what follows directly from facts already held: the carry a split leaves standing, and
 * the digits that go once a letter is known.
 */
#include "explain/step_facts.hpp"

namespace lettercross {

bool any_empty(const Domains& domains) {
  for (const DigitSet set : domains) {
    if (set == 0) return true;
  }
  return false;
}

int settled_carry(const TrialFacts& trial) {
  // Starts with both carries and strikes the refuted ones: with 1 refuted, {0} is left and 0 comes
  // back; with neither refuted the result is -1.
  DigitSet left = digit_bit(0) | digit_bit(1);
  for (const CaseFacts& facts : trial.cases) {
    if (facts.refuted) left &= static_cast<DigitSet>(~digit_bit(facts.digit));
  }
  return is_single(left) ? lowest_digit(left) : -1;
}

bool settle_known_digits(Domains& domains) {
  // Ends because each change removes a digit; of two letters both at {3}, one is left empty.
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
  return !any_empty(domains);
}

}  // namespace lettercross
