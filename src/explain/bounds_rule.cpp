#include "explain/deduction_rules.hpp"

#include <string>

namespace lettercross {
namespace {

struct Range {
  long low = 0;
  long high = 0;
};

// The smallest and largest value of a number when `letter` is `digit` and
// every other letter takes a digit still open for it other than `digit`.
Range number_range(const NumberView& number, const Domains& domains, int letter, int digit) {
  Range range;
  for (const LetterCode code : number.code) {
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
    range.low += lowest_digit(open);
    range.high += highest_digit(open);
  }
  return range;
}

bool uses_letter(const NumberView& number, int letter) {
  for (const LetterCode code : number.code) {
    if (code == letter) return true;
  }
  return false;
}

// Why `letter` = `digit` cannot hold in the relation, or "" when it can.
std::string out_of_reach(const GridView& view, const EquationView& eq, const Domains& domains, int letter,
                         int digit) {
  const Relation& relation = eq.relation;
  const Range p = number_range(view.number[relation.p], domains, letter, digit);
  const Range q = number_range(view.number[relation.q], domains, letter, digit);
  const Range s = number_range(view.number[relation.s], domains, letter, digit);
  const bool sum = relation.kind == RelationKind::kSum;
  const Range left = sum ? Range{p.low + q.low, p.high + q.high} : Range{p.low * q.low, p.high * q.high};
  const std::string left_text =
      view.number[relation.p].text + (sum ? " + " : " x ") + view.number[relation.q].text;
  const std::string& right_text = view.number[relation.s].text;
  const std::string with = std::string("with ") + kLetters[letter] + " = " + static_cast<char>('0' + digit) + ", ";
  if (left.high < s.low) {
    return with + left_text + " is at most " + std::to_string(left.high) + " but " + right_text + " at least " +
           std::to_string(s.low);
  }
  if (left.low > s.high) {
    return with + left_text + " is at least " + std::to_string(left.low) + " but " + right_text + " at most " +
           std::to_string(s.high);
  }
  return "";
}

}  // namespace

std::optional<Deduction> bounds_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    const EquationView& eq = view.equation[e];
    const Relation& relation = eq.relation;
    Domains after = domains;
    std::string reasons;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (is_single(domains[letter])) continue;
      if (!uses_letter(view.number[relation.p], letter) && !uses_letter(view.number[relation.q], letter) &&
          !uses_letter(view.number[relation.s], letter)) {
        continue;
      }
      for (DigitSet open = domains[letter]; open != 0; open &= open - 1) {
        const int digit = lowest_digit(open);
        const std::string why = out_of_reach(view, eq, domains, letter, digit);
        if (why.empty()) continue;
        after[letter] &= static_cast<DigitSet>(~digit_bit(digit));
        reasons += (reasons.empty() ? "" : "; ") + why;
      }
    }
    if (after == domains) continue;
    Deduction deduction;
    deduction.rule = Rule::kBounds;
    deduction.equation = e;
    deduction.reason = reasons;
    if (eq.op == OpCode::kSubtract || eq.op == OpCode::kDivide) {
      deduction.reason = "read as " + view.number[relation.p].text + (eq.op == OpCode::kSubtract ? " + " : " x ") +
                         view.number[relation.q].text + " = " + view.number[relation.s].text + ", " + reasons;
    }
    deduction.after = after;
    return deduction;
  }
  return std::nullopt;
}

}  // namespace lettercross
