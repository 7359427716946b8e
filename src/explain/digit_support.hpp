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
  // The passing combinations while there are at most four, in the order of
  // the letters as given (the first letter's digits rising, then the
  // second's...), and what the test said of each of them.
  std::array<DigitValues, 4> first{};
  std::array<int, 4> first_marks{};
  int marks = 0;                   // the union of what the test said of every passing combination
};

// The order a walk tries the letters in: the letters of the units first,
// say, so that a tail that fails is seen before the letters above it are
// tried.
struct WalkOrder {
  std::vector<int> letters;
  // For each count of letters tried, how many places from the right they
  // fill (0 when that count completes none).
  std::array<int, kLetterCount + 1> filled{};
  // Whether the letter tried at each point is, in the place it fills, only
  // the result's digit there: the places below and the terms then decide it.
  std::array<bool, kLetterCount> decided{};
};

namespace detail {

// Adds the combination `values` of `letters` with its marks (-1: it fails)
// to `support`; true once nothing more can be learnt: every open digit has
// support, more than three combinations were seen and every mark wanted
// turned up.
inline bool record_combination(Support& support, const DigitValues& values, int marks, const Domains& domains,
                               const std::vector<int>& letters, const MarksWanted& wanted) {
  if (marks < 0) return false;
  ++support.combinations;
  bool grew = (support.marks | marks) != support.marks;
  support.marks |= marks;
  if (support.combinations <= 4) {
    support.first[static_cast<std::size_t>(support.combinations - 1)] = values;
    support.first_marks[static_cast<std::size_t>(support.combinations - 1)] = marks;
    grew = true;
  }
  for (const int letter : letters) {
    const DigitSet bit = digit_bit(values[letter]);
    grew |= (support.supported[letter] & bit) == 0;
    support.supported[letter] |= bit;
  }
  // Nothing new seen: still as incomplete as before.
  if (!grew) return false;
  bool complete = support.combinations > 3;
  for (const int group : wanted) complete &= group == 0 || (support.marks & group) != 0;
  for (const int letter : letters) complete &= support.supported[letter] == domains[letter];
  return complete;
}

// `test(values)` returns -1 for a combination that fails, else its marks;
// `allowed(at, open, values)` the digits of `open` that the letter tried at
// `at` may take with the letters before it (a subset that keeps every
// passing combination).
template <typename Test, typename Allowed>
class SupportWalk {
 public:
  SupportWalk(const Domains& domains, const WalkOrder& order, const Test& test, const Allowed& allowed,
              const MarksWanted& wanted)
      : domains_(domains), order_(order), test_(test), allowed_(allowed), wanted_(wanted) {}

  Support run() {
    walk(0, 0);
    return support_;
  }

 private:
  // True once nothing more can be learnt (see record_combination).
  bool walk(std::size_t at, DigitSet used) {
    const std::vector<int>& letters = order_.letters;
    if (at == letters.size()) return record_combination(support_, values_, test_(values_), domains_, letters, wanted_);
    const int letter = letters[at];
    for (DigitSet open = allowed_(at, static_cast<DigitSet>(domains_[letter] & ~used), values_); open != 0;
         open &= open - 1) {
      values_[letter] = lowest_digit(open);
      if (walk(at + 1, used | digit_bit(values_[letter]))) return true;
    }
    return false;
  }

  const Domains& domains_;
  const WalkOrder& order_;
  const Test& test_;
  const Allowed& allowed_;
  MarksWanted wanted_;
  DigitValues values_{};
  Support support_;
};

// Puts the first passing combinations found in the order of `letters`.
void order_first(Support& support, const std::vector<int>& letters);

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

// The walk over `letters` (distinct codes), tried in `order` (the same
// letters), with `test` and `allowed` (see SupportWalk); `wanted` says which
// marks are worth waiting for. Nothing when there are more than `most`
// combinations to try: a person would not try them either. The order of the
// walk changes only how soon it stops once nothing more can be learnt.
template <typename Test, typename Allowed>
std::optional<Support> supported_digits(const Domains& domains, const std::vector<int>& letters,
                                        const WalkOrder& order, const Test& test, const Allowed& allowed,
                                        const MarksWanted& wanted, long most) {
  if (combinations_to_try(domains, letters, most) > most) return std::nullopt;
  Support support = detail::SupportWalk<Test, Allowed>(domains, order, test, allowed, wanted).run();
  if (support.combinations <= 4) detail::order_first(support, letters);
  return support;
}

}  // namespace lettercross
