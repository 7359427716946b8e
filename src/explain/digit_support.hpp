// The combinations of a few letters' open digits (all different) that make
// a test hold: which digits of each letter take part in one, how many there
// are, the first few of them and what the test reports about them (the
// carries they need and make). The core of every rule that reads an
// equation place by place.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "explain/deduction.hpp"

namespace lettercross {

// Marks worth waiting for: the walk goes on until some passing combination
// has a mark of each nonzero entry (until a carry is seen to be both 0 and
// 1, say), since only then has it nothing more to learn.
using MarksWanted = std::array<int, 4>;

struct Support {
  Domains supported{};             // per letter of the walk, the digits in some passing combination
  long combinations = 0;           // passing combinations, counted up to the point the walk stopped
  std::vector<DigitValues> first;  // the first four passing combinations
  std::vector<int> first_marks;    // what the test said of each of them
  int marks = 0;                   // the union of what the test said of every passing combination
};

namespace detail {

template <typename Test>
class SupportWalk {
 public:
  SupportWalk(const Domains& domains, const std::vector<int>& letters, const Test& test, const MarksWanted& wanted)
      : domains_(domains), letters_(letters), test_(test), wanted_(wanted) {}

  Support run() {
    walk(0, 0);
    return support_;
  }

 private:
  // True once nothing more can be learnt: every open digit has support,
  // more than three combinations were seen and every mark turned up.
  bool walk(std::size_t at, DigitSet used) {
    if (at == letters_.size()) {
      const int marks = test_(values_);
      if (marks < 0) return false;
      ++support_.combinations;
      support_.marks |= marks;
      if (support_.first.size() < 4) {
        support_.first.push_back(values_);
        support_.first_marks.push_back(marks);
      }
      bool complete = support_.combinations > 3;
      for (const int group : wanted_) complete &= group == 0 || (support_.marks & group) != 0;
      for (const int letter : letters_) {
        support_.supported[letter] |= digit_bit(values_[letter]);
        complete &= support_.supported[letter] == domains_[letter];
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
  MarksWanted wanted_;
  DigitValues values_{};
  Support support_;
};

}  // namespace detail

// How many combinations a walk over `letters` would try, or more than
// `most` once that is passed.
inline long combinations_to_try(const Domains& domains, const std::vector<int>& letters, long most) {
  long count = 1;
  for (const int letter : letters) {
    count *= digit_count(domains[letter]);
    if (count > most) return count;
  }
  return count;
}

// The walk over `letters` (distinct codes) with `test`, which returns -1
// for a combination that fails and otherwise a set of marks (bits);
// `wanted` says which marks are worth waiting for. Nothing when there are more
// than `most` combinations to try: a person would not try them either.
template <typename Test>
std::optional<Support> supported_digits(const Domains& domains, const std::vector<int>& letters, const Test& test,
                                        const MarksWanted& wanted, long most) {
  if (combinations_to_try(domains, letters, most) > most) return std::nullopt;
  return detail::SupportWalk<Test>(domains, letters, test, wanted).run();
}

}  // namespace lettercross
