// The digits of a few letters that take part in at least one assignment of
// different digits, within what is still open, that makes a test hold: the
// core of every rule that reads one equation digit by digit.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "explain/digit_sets.hpp"

namespace lettercross {

// A digit per letter code; entry kPaddingZero stays 0.
using DigitValues = std::array<int, kLetterCount + 1>;

namespace detail {

template <typename Test>
class SupportWalk {
 public:
  SupportWalk(const Domains& domains, const std::vector<int>& letters, const Test& test)
      : domains_(domains), letters_(letters), test_(test) {}

  Domains run() {
    supported_.fill(0);
    walk(0, 0);
    return supported_;
  }

 private:
  // Returns true once every open digit of every letter has support, when
  // nothing more can be learnt.
  bool walk(std::size_t at, DigitSet used) {
    if (at == letters_.size()) {
      if (!test_(values_)) return false;
      bool complete = true;
      for (const int letter : letters_) {
        supported_[letter] |= digit_bit(values_[letter]);
        complete &= supported_[letter] == domains_[letter];
      }
      return complete;
    }
    const int letter = letters_[at];
    for (DigitSet open = domains_[letter] & ~used; open != 0; open &= open - 1) {
      values_[letter] = lowest_digit(open);
      if (walk(at + 1, used | digit_bit(values_[letter]))) return true;
    }
    return false;
  }

  const Domains& domains_;
  const std::vector<int>& letters_;
  const Test& test_;
  DigitValues values_{};
  Domains supported_{};
};

}  // namespace detail

// For each of `letters` (distinct codes), the digits it takes in some
// assignment that gives them different digits from their open sets and
// passes `test`; the other letters keep their sets. Nothing when there are
// more than `most` assignments to try: a person would not try them either.
template <typename Test>
std::optional<Domains> supported_digits(const Domains& domains, const std::vector<int>& letters, const Test& test,
                                        long most) {
  long assignments = 1;
  for (const int letter : letters) {
    assignments *= digit_count(domains[letter]);
    if (assignments > most) return std::nullopt;
  }
  Domains result = domains;
  const Domains supported = detail::SupportWalk<Test>(domains, letters, test).run();
  for (const int letter : letters) result[letter] = supported[letter];
  return result;
}

}  // namespace lettercross
