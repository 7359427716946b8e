// What is held about a puzzle while it is solved: the digits each letter can
// still take and the carries known. One value for a person asking for a hint
// and for the engine reasoning, so that the carries a hint rests on are
// handed back with what the person holds, not worked out again every time.
#pragma once

#include <array>

#include "explain/deduction.hpp"

namespace lettercross {

// A carry into `place` (1 = the tens) of sum `equation`: 0 or 1.
struct CarryFact {
  int equation = 0;
  int place = 0;
  int carry = 0;
  bool operator==(const CarryFact& other) const {
    return equation == other.equation && place == other.place && carry == other.carry;
  }
};

struct HeldFacts {
  Domains digits = open_domains();  // a letter with one digit left is known
  CarryFacts carries = no_carry_facts();
};

// From the digits found (-1 where none is) and the digits ruled out: a digit
// found stands for its letter, whatever was ruled out beside it.
HeldFacts held_facts(const std::array<int, kLetterCount>& known, const Domains& ruled_out);

// The letter's digit when only one is left, else -1.
inline int known_digit(const HeldFacts& held, int letter) {
  return is_single(held.digits[letter]) ? lowest_digit(held.digits[letter]) : -1;
}

// Whether `held` says anything beyond what every puzzle starts with.
bool holds_something(const HeldFacts& held);

}  // namespace lettercross
