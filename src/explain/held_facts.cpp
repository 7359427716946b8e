/*
 * Turns found and ruled-out digits into one digit set per letter, and tells whether held facts
 * differ from the starting state.
 */
#include "explain/held_facts.hpp"

namespace lettercross {

HeldFacts held_facts(const std::array<int, kLetterCount>& known, const Domains& ruled_out) {
  // Only the digits are filled in; the carries keep their starting value.
  HeldFacts held;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    held.digits[letter] = known[letter] >= 0 ? digit_bit(known[letter])
                                             : static_cast<DigitSet>(kAllDigits & ~ruled_out[letter]);
  }
  return held;
}

bool holds_something(const HeldFacts& held) {
  const HeldFacts nothing;
  return held.digits != nothing.digits || held.carries != nothing.carries;
}

}  // namespace lettercross
