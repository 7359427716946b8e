#include "explain/check_reason.hpp"

#include <algorithm>

#include "explain/place_checks.hpp"

namespace lettercross {
namespace {

// Beyond this many ways to fill the other letters the reason is not sought:
// a person would not weigh them either.
constexpr long kMostWays = 20000;

constexpr int kPowerOfTen[] = {1, 10, 100, 1000, 10000};
constexpr DigitSet kEvenDigits = 0b0101010101;
constexpr DigitSet kSquareNeverEnds = digit_bit(2) | digit_bit(3) | digit_bit(7) | digit_bit(8);

// Whether the places the check reads hold with these digits.
bool places_hold(const GridView& view, const Deduction& deduction, const DigitValues& digits) {
  const Relation& relation = view.equation[static_cast<std::size_t>(deduction.equation)].relation;
  const CheckFacts& check = std::get<CheckFacts>(deduction.facts);
  const bool whole = check.shape == CheckShape::kWhole;
  const int width = whole ? 4 : check.places;
  const long p = tail_value(view.number[static_cast<std::size_t>(relation.p)], digits, width);
  const long q = tail_value(view.number[static_cast<std::size_t>(relation.q)], digits, width);
  const long s = tail_value(view.number[static_cast<std::size_t>(relation.s)], digits, width);
  const long value = relation.kind == RelationKind::kSum ? p + q : p * q;
  return whole ? value == s : value % kPowerOfTen[width] == s;
}

// What every way of filling the other letters with their open digits (each
// on its own, as the arithmetic alone sees them) says of one digit.
struct DigitTrial {
  bool holds = false;      // some way makes the places hold
  bool distinct = false;   // some such way gives the check's letters different digits
  int first = -1;          // two letters equal in every way that holds, when there are such
  int second = -1;
  // Whether every way that holds gives another letter the same digit, and
  // the letters that take it (a bit each).
  bool always_repeated = true;
  unsigned repeaters = 0;
};

class DigitTrier {
 public:
  DigitTrier(const GridView& view, const Deduction& deduction, const Domains& before)
      : view_(view), deduction_(deduction), before_(before) {}

  DigitTrial run(int letter, int digit) {
    letter_ = letter;
    trial_ = DigitTrial{};
    always_equal_.assign(deduction_.letters.size() * deduction_.letters.size(), true);
    digits_[letter] = digit;
    walk(0);
    if (trial_.holds && !trial_.distinct) {
      for (std::size_t a = 0; a < deduction_.letters.size() && trial_.first < 0; ++a) {
        for (std::size_t b = a + 1; b < deduction_.letters.size(); ++b) {
          if (!always_equal_[a * deduction_.letters.size() + b]) continue;
          trial_.first = deduction_.letters[a];
          trial_.second = deduction_.letters[b];
          break;
        }
      }
    }
    return trial_;
  }

 private:
  void walk(std::size_t at) {
    const std::vector<int>& letters = deduction_.letters;
    if (at == letters.size()) {
      if (!places_hold(view_, deduction_, digits_)) return;
      trial_.holds = true;
      bool distinct = true;
      for (std::size_t a = 0; a < letters.size(); ++a) {
        for (std::size_t b = a + 1; b < letters.size(); ++b) {
          const bool equal = digits_[letters[a]] == digits_[letters[b]];
          distinct &= !equal;
          if (!equal) always_equal_[a * letters.size() + b] = false;
        }
      }
      trial_.distinct |= distinct;
      bool repeated = false;
      for (const int other : letters) {
        if (other == letter_ || digits_[other] != digits_[letter_]) continue;
        repeated = true;
        trial_.repeaters |= 1u << other;
      }
      trial_.always_repeated &= repeated;
      return;
    }
    if (letters[at] == letter_) return walk(at + 1);
    for (DigitSet open = before_[letters[at]]; open != 0; open &= open - 1) {
      digits_[letters[at]] = lowest_digit(open);
      walk(at + 1);
    }
  }

  const GridView& view_;
  const Deduction& deduction_;
  const Domains& before_;
  int letter_ = 0;
  DigitValues digits_{};
  DigitTrial trial_;
  std::vector<bool> always_equal_;
};

// The units a product of digits from `left` and `right` can end in; of a
// square when the two are one letter.
DigitSet product_endings(DigitSet left, DigitSet right, bool square) {
  DigitSet endings = 0;
  for (DigitSet a = left; a != 0; a &= a - 1) {
    if (square) {
      endings |= digit_bit(lowest_digit(a) * lowest_digit(a) % 10);
      continue;
    }
    for (DigitSet b = right; b != 0; b &= b - 1) endings |= digit_bit(lowest_digit(a) * lowest_digit(b) % 10);
  }
  return endings;
}

// The units of a product, one letter (or the padding) a number.
struct Units {
  bool product = false;
  int p = -1;
  int q = -1;
  int s = -1;
};

Units units_of(const GridView& view, const Deduction& deduction) {
  const Relation& relation = view.equation[static_cast<std::size_t>(deduction.equation)].relation;
  Units units;
  const CheckFacts& check = std::get<CheckFacts>(deduction.facts);
  units.product = relation.kind == RelationKind::kProduct && check.shape == CheckShape::kPlaces && check.places == 1;
  units.p = code_at(view.number[static_cast<std::size_t>(relation.p)], 0);
  units.q = code_at(view.number[static_cast<std::size_t>(relation.q)], 0);
  units.s = code_at(view.number[static_cast<std::size_t>(relation.s)], 0);
  units.product &= units.p < kLetterCount && units.q < kLetterCount && units.s < kLetterCount;
  return units;
}

// Why `digit` of `letter` fails though the arithmetic alone never allows it;
// false when none of the failures a person names fits.
bool arithmetic_failure(const GridView& view, const Deduction& deduction, const Domains& before, const Units& units,
                        int letter, int digit, FailureGroup& group) {
  if (units.product && letter == units.s && letter != units.p && letter != units.q) {
    group.why = DigitFailure::kNoEnding;
    group.endings = product_endings(before[units.p], before[units.q], units.p == units.q);
    return true;
  }
  if (units.product && (letter == units.p || letter == units.q) && units.s != units.p && units.s != units.q) {
    const int other = letter == units.p ? units.q : units.p;
    group.why = DigitFailure::kEndingsMiss;
    group.other = units.s;
    group.endings = product_endings(digit_bit(digit), before[other], other == letter);
    group.needed = before[units.s];
    // Whichever is shorter to say: what the product ends in, or what the
    // result's letter has left (then the endings are not kept).
    if (digit_count(group.endings) > digit_count(group.needed)) group.endings = 0;
    return true;
  }
  std::vector<int> open;
  for (const int other : deduction.letters) {
    if (other != letter && !is_single(before[other])) open.push_back(other);
  }
  if (open.size() != 1) return false;
  DigitValues digits{};
  for (const int other : deduction.letters) digits[other] = lowest_digit(before[other]);
  digits[letter] = digit;
  group.why = DigitFailure::kNeedsOther;
  group.other = open.front();
  for (int tried = 0; tried < 10; ++tried) {
    digits[group.other] = tried;
    if (places_hold(view, deduction, digits)) group.needed |= digit_bit(tried);
  }
  return true;
}

bool same_failure(const FailureGroup& a, const FailureGroup& b) {
  return a.why == b.why && a.letter == b.letter && a.endings == b.endings && a.other == b.other &&
         a.needed == b.needed && a.first == b.first && a.second == b.second && a.repeaters == b.repeaters;
}

void choose_pattern(const Units& units, const Domains& before, CheckReason& reason) {
  for (const FailureGroup& group : reason.groups) {
    if (group.why != DigitFailure::kNoEnding) continue;
    if (units.p == units.q && (group.digits & static_cast<DigitSet>(~kSquareNeverEnds)) == 0) {
      reason.pattern = EndingPattern::kSquare;
    } else if ((before[units.p] == digit_bit(5) || before[units.q] == digit_bit(5)) &&
               (group.endings & static_cast<DigitSet>(~(digit_bit(0) | digit_bit(5)))) == 0) {
      reason.pattern = EndingPattern::kFactorFive;
    } else {
      for (const int factor : {units.p, units.q}) {
        if ((before[factor] & static_cast<DigitSet>(~kEvenDigits)) == 0) {
          reason.pattern = EndingPattern::kEvenFactor;
          reason.even_factor = factor;
        }
      }
    }
  }
}

// "J = 5 would give B or E the same digit", "B = 5 would give E or J the
// same digit"...: one digit that no letter of a group can take without
// another of them taking it too is said once, for the group.
void merge_repeats(std::vector<FailureGroup>& groups) {
  for (std::size_t at = 0; at < groups.size(); ++at) {
    FailureGroup& group = groups[at];
    if (group.why != DigitFailure::kSharesDigit || group.repeaters == 0 || group.letter < 0) continue;
    const unsigned together = group.repeaters | 1u << group.letter;
    // Said for the group only when every letter of it loses the digit so.
    unsigned losing = 1u << group.letter;
    for (std::size_t later = at + 1; later < groups.size(); ++later) {
      const FailureGroup& other = groups[later];
      if (other.why == DigitFailure::kSharesDigit && other.letter >= 0 && other.digits == group.digits &&
          (other.repeaters | 1u << other.letter) == together) {
        losing |= 1u << other.letter;
      }
    }
    if (losing != together) continue;
    group.letter = -1;
    group.repeaters = together;
    groups.erase(std::remove_if(groups.begin() + static_cast<std::ptrdiff_t>(at) + 1, groups.end(),
                                [&](const FailureGroup& other) {
                                  return other.why == DigitFailure::kSharesDigit && other.letter >= 0 &&
                                         other.digits == group.digits &&
                                         (other.repeaters | 1u << other.letter) == together;
                                }),
                 groups.end());
  }
}

}  // namespace

CheckReason check_reason(const GridView& view, const Deduction& deduction, const Domains& before) {
  CheckReason reason;
  long ways = 1;
  for (const int letter : deduction.letters) ways *= digit_count(before[letter]);
  if (ways > kMostWays || deduction.equation < 0) return reason;
  const Units units = units_of(view, deduction);
  DigitTrier trier(view, deduction, before);
  for (const int letter : deduction.letters) {
    const DigitSet ruled_out = before[letter] & static_cast<DigitSet>(~deduction.after[letter]);
    for (DigitSet left = ruled_out; left != 0; left &= left - 1) {
      const int digit = lowest_digit(left);
      const DigitTrial trial = trier.run(letter, digit);
      FailureGroup group;
      group.letter = letter;
      group.digits = digit_bit(digit);
      if (!trial.holds) {
        if (!arithmetic_failure(view, deduction, before, units, letter, digit, group)) return reason;
      } else if (!trial.distinct) {
        group.why = DigitFailure::kSharesDigit;
        if (trial.always_repeated) {
          group.repeaters = trial.repeaters;
        } else {
          group.first = trial.first;
          group.second = trial.second;
        }
        // A factor 1 leaves the other factor's digit in the units, whichever factor it is.
        const int other_factor = letter == units.p ? units.q : units.p;
        if (units.product && digit == 1 && (letter == units.p || letter == units.q) && letter != other_factor &&
            units.s != other_factor && group.first + group.second == other_factor + units.s &&
            (group.first == units.s || group.second == units.s)) {
          group.why = DigitFailure::kTimesOne;
          group.letter = -1;
        }
      } else {
        return reason;
      }
      const auto same = std::find_if(reason.groups.begin(), reason.groups.end(),
                                     [&](const FailureGroup& earlier) { return same_failure(earlier, group); });
      if (same != reason.groups.end()) {
        same->digits |= group.digits;
      } else {
        reason.groups.push_back(group);
      }
    }
  }
  merge_repeats(reason.groups);
  choose_pattern(units, before, reason);
  reason.explained = !reason.groups.empty();
  return reason;
}

}  // namespace lettercross
