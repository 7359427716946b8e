#include "explain/column_sets.hpp"

namespace lettercross {
namespace {

// The digits d with (d + shift) % 10 in `set`.
DigitSet shifted_down(DigitSet set, int shift) {
  const unsigned bits = set;
  return static_cast<DigitSet>(((bits >> shift) | (bits << (10 - shift))) & kAllDigits);
}

// The digits (d + shift) % 10 for d in `set`.
DigitSet shifted_up(DigitSet set, int shift) {
  const unsigned bits = set;
  return static_cast<DigitSet>(((bits << shift) | (bits >> (10 - shift))) & kAllDigits);
}

LetterCode code_in(const NumberView& number, int place) { return number.code[static_cast<std::size_t>(3 - place)]; }

// Calls `visit(a, in, out, seconds, shift)` for each first-term digit a
// and carry in and out with the second term's digits that hold with them
// (not empty); the result digit of second digit b is (b + shift) % 10.
template <typename Visit>
void for_each_fit(const Domains& domains, const ColumnLetters& column, int carry_in, const Visit& visit) {
  for (DigitSet firsts = domains[column.p]; firsts != 0; firsts &= firsts - 1) {
    const int a = lowest_digit(firsts);
    const DigitSet others = static_cast<DigitSet>(~digit_bit(a));
    const DigitSet seconds = domains[column.q] & others;
    const DigitSet results = domains[column.s] & others;
    for (int in = 0; in <= 1; ++in) {
      if (carry_in >= 0 && in != carry_in) continue;
      // A shift of 0 gives the result the second term's digit, which the
      // other letter cannot share.
      const int shift = (a + in) % 10;
      if (shift == 0) continue;
      const DigitSet fits = seconds & shifted_down(results, shift);
      // The second digits from 10 - a - in up carry out.
      const DigitSet low = static_cast<DigitSet>((1u << (10 - a - in)) - 1);
      for (int out = 0; out <= 1; ++out) {
        DigitSet part = fits & (out == 0 ? low : static_cast<DigitSet>(~low));
        if (column.last) {
          if (column.above >= kLetterCount) {
            if (out == 1) continue;
          } else {
            // The letter above is the carry out: a digit no other letter holds.
            if ((domains[column.above] & digit_bit(out)) == 0 || a == out) continue;
            part &= static_cast<DigitSet>(~digit_bit(out) & ~shifted_down(digit_bit(out), shift));
          }
        }
        if (part != 0) visit(a, in, out, part, shift);
      }
    }
  }
}

}  // namespace

std::optional<ColumnLetters> column_letters_of(const GridView& view, const Relation& relation, int column,
                                               int columns) {
  ColumnLetters letters;
  letters.p = code_in(view.number[relation.p], column);
  letters.q = code_in(view.number[relation.q], column);
  letters.s = code_in(view.number[relation.s], column);
  if (letters.p >= kLetterCount || letters.q >= kLetterCount || letters.s >= kLetterCount ||
      letters.p == letters.q || letters.p == letters.s || letters.q == letters.s) {
    return std::nullopt;
  }
  letters.last = column == columns - 1 && column < 3;
  if (!letters.last) return letters;
  letters.above = code_in(view.number[relation.s], column + 1);
  if (letters.above == letters.p || letters.above == letters.q || letters.above == letters.s) return std::nullopt;
  for (int place = column + 2; place <= 3; ++place) {
    if (code_in(view.number[relation.s], place) != kPaddingZero) return std::nullopt;
  }
  return letters;
}

Support column_support(const Domains& domains, const ColumnLetters& column, int carry_in,
                       const std::vector<int>& letters) {
  Support support;
  const bool above = column.last && column.above < kLetterCount;
  for_each_fit(domains, column, carry_in, [&](int a, int in, int out, DigitSet seconds, int shift) {
    support.combinations += digit_count(seconds);
    support.supported[column.p] |= digit_bit(a);
    support.supported[column.q] |= seconds;
    support.supported[column.s] |= shifted_up(seconds, shift);
    if (above) support.supported[column.above] |= digit_bit(out);
    support.marks |= 1 << (2 * in + out);
  });
  if (support.combinations > 4) return support;
  // Few enough to show: each one, then in reading order.
  std::size_t listed = 0;
  for_each_fit(domains, column, carry_in, [&](int a, int in, int out, DigitSet seconds, int shift) {
    for (; seconds != 0; seconds &= seconds - 1) {
      DigitValues& values = support.first[listed];
      values = DigitValues{};
      values[column.p] = a;
      values[column.q] = lowest_digit(seconds);
      values[column.s] = (values[column.q] + shift) % 10;
      if (above) values[column.above] = out;
      support.first_marks[listed++] = 1 << (2 * in + out);
    }
  });
  detail::order_first(support, letters);
  return support;
}

}  // namespace lettercross
