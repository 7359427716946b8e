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

// A number's range while no letter is tried, and the digits whose trying
// can change it when its own letters are not tried: the ends of a leading
// letter's digits, and both digits of another letter with two, which the
// tried digit leaves known. A known letter keeps its digit whatever is tried.
struct SettledRange {
  Range range;
  DigitSet moved_by = 0;
  unsigned letters = 0;  // a bit for each letter of the number

  SettledRange(const NumberView& number, const Domains& domains)
      : range(number_range(number, domains, -1, kLetterCount)) {
    for (int i = 0; i < 4; ++i) {
      const LetterCode code = number.code[i];
      if (code >= kLetterCount) continue;
      letters |= 1u << code;
      if (domains[code] == 0 || is_single(domains[code])) continue;
      const DigitSet open = domains[code];
      if (is_leading(number, i)) {
        moved_by |= static_cast<DigitSet>(digit_bit(lowest_digit(open)) | digit_bit(highest_digit(open)));
      } else if (digit_count(open) == 2) {
        moved_by |= open;
      }
    }
  }

  Range with(const NumberView& number, const Domains& domains, int letter, int digit) const {
    if ((moved_by & digit_bit(digit)) == 0 && (letters & (1u << letter)) == 0) return range;
    return number_range(number, domains, letter, digit);
  }
};

// The three numbers of an equation, each with its settled range.
struct EquationRanges {
  const NumberView& p;
  const NumberView& q;
  const NumberView& s;
  SettledRange p_range;
  SettledRange q_range;
  SettledRange s_range;

  EquationRanges(const GridView& view, const Relation& relation, const Domains& domains)
      : p(view.number[relation.p]),
        q(view.number[relation.q]),
        s(view.number[relation.s]),
        p_range(p, domains),
        q_range(q, domains),
        s_range(s, domains) {}

  unsigned letters() const { return p_range.letters | q_range.letters | s_range.letters; }
};

// The clause for `letter` = `digit` when the two sides cannot meet.
std::optional<BoundClause> out_of_reach(const EquationRanges& ranges, const Relation& relation,
                                        const Domains& domains, int letter, int digit) {
  const Range p = ranges.p_range.with(ranges.p, domains, letter, digit);
  const Range q = ranges.q_range.with(ranges.q, domains, letter, digit);
  const Range s = ranges.s_range.with(ranges.s, domains, letter, digit);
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
  const EquationRanges ranges(view, relation, domains);
  Domains after = domains;
  std::vector<BoundClause> clauses;
  const unsigned used = ranges.letters();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (is_single(domains[letter]) || domains[letter] == 0 || (used & (1u << letter)) == 0) continue;
    // From each end inwards while the digit is out of reach: one range per
    // direction, each digit it removes checked on its own.
    for (const bool upper : {true, false}) {
      std::optional<BoundClause> nearest;
      DigitSet open = after[letter];
      while (open != 0) {
        const int digit = upper ? highest_digit(open) : lowest_digit(open);
        std::optional<BoundClause> clause = out_of_reach(ranges, relation, domains, letter, digit);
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
  deduction.facts = BoundsFacts{std::move(clauses)};
  deduction.after = after;
  return deduction;
}

}  // namespace lettercross
