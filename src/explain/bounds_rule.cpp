#include <algorithm>

#include "explain/deduction_rules.hpp"

namespace lettercross {
namespace {

struct Range {
  long low = 0;
  long high = 0;
};

bool is_leading(const NumberView& number, int place) { return place == 4 - number.length; }

// The smallest and largest value of a number when `letter` is `digit`, read
// as a person does from its first place: the leading letter keeps the
// digits still open for it, a known letter its digit, and the other places
// anything from 0 to 9.
Range number_range(const NumberView& number, const Domains& domains, int letter, int digit) {
  Range range;
  for (int i = 0; i < 4; ++i) {
    const LetterCode code = number.code[i];
    range.low *= 10;
    range.high *= 10;
    if (code >= kLetterCount) continue;
    if (code == letter) {
      range.low += digit;
      range.high += digit;
      continue;
    }
    DigitSet open = domains[code] & static_cast<DigitSet>(~digit_bit(digit));
    if (open == 0) open = domains[code];
    if (!is_single(open) && !is_leading(number, i)) open = kAllDigits;
    range.low += lowest_digit(open);
    range.high += highest_digit(open);
  }
  return range;
}

bool uses_letter(const NumberView& number, int letter) {
  return std::find(number.code.begin(), number.code.end(), letter) != number.code.end();
}

// The clause for `letter` = `digit` when the two sides cannot meet.
std::optional<BoundClause> out_of_reach(const GridView& view, const Relation& relation, const Domains& domains,
                                        int letter, int digit) {
  const Range p = number_range(view.number[relation.p], domains, letter, digit);
  const Range q = number_range(view.number[relation.q], domains, letter, digit);
  const Range s = number_range(view.number[relation.s], domains, letter, digit);
  const bool sum = relation.kind == RelationKind::kSum;
  const Range left = sum ? Range{p.low + q.low, p.high + q.high} : Range{p.low * q.low, p.high * q.high};
  if (left.high >= s.low && left.low <= s.high) return std::nullopt;
  BoundClause clause;
  clause.letter = letter;
  clause.tried = digit;
  clause.left_low = left.low;
  clause.left_high = left.high;
  clause.right_low = s.low;
  clause.right_high = s.high;
  return clause;
}

// The letters a bounds step reads: the leading letters, the known letters
// and the letters it bounds.
std::vector<int> letters_read(const GridView& view, const Relation& relation, const Domains& domains,
                              const std::vector<BoundClause>& clauses) {
  std::vector<int> letters;
  auto add = [&](int letter) {
    if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
  };
  for (const BoundClause& clause : clauses) add(clause.letter);
  for (const int n : {relation.p, relation.q, relation.s}) {
    const NumberView& number = view.number[n];
    for (int i = 4 - number.length; i < 4; ++i) {
      const LetterCode code = number.code[i];
      if (code < kLetterCount && (is_leading(number, i) || is_single(domains[code]))) add(code);
    }
  }
  return letters;
}

}  // namespace

std::optional<Deduction> bounds_on_equation(const GridView& view, int e, const Domains& domains) {
  const Relation& relation = view.equation[e].relation;
  Domains after = domains;
  std::vector<BoundClause> clauses;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (is_single(domains[letter]) || domains[letter] == 0) continue;
    if (!uses_letter(view.number[relation.p], letter) && !uses_letter(view.number[relation.q], letter) &&
        !uses_letter(view.number[relation.s], letter)) {
      continue;
    }
    // From each end inwards while the digit is out of reach: one range per
    // direction, each digit it removes checked on its own.
    for (const bool upper : {true, false}) {
      std::optional<BoundClause> nearest;
      DigitSet open = after[letter];
      while (open != 0) {
        const int digit = upper ? highest_digit(open) : lowest_digit(open);
        std::optional<BoundClause> clause = out_of_reach(view, relation, domains, letter, digit);
        if (!clause) break;
        nearest = clause;
        open &= static_cast<DigitSet>(~digit_bit(digit));
      }
      if (!nearest) continue;
      nearest->upper = upper;
      nearest->limit = open == 0 ? nearest->tried : upper ? highest_digit(open) : lowest_digit(open);
      after[letter] = open;
      clauses.push_back(*nearest);
    }
    // One letter at a time: each step holds one range in mind.
    if (!clauses.empty()) break;
  }
  if (clauses.empty()) return std::nullopt;
  Deduction deduction;
  deduction.rule = Rule::kBounds;
  deduction.equation = e;
  deduction.letters = letters_read(view, relation, domains, clauses);
  deduction.bounds = std::move(clauses);
  deduction.after = after;
  return deduction;
}

}  // namespace lettercross
