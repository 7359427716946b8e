/*
 * Narrows the leading letter of a sum's result that is longer than both terms, and hands back the
 * first such equation where this changes something.
 */
#include <algorithm>

#include "explain/deduction_rules.hpp"

namespace lettercross {

std::optional<Deduction> length_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    const EquationView& eq = view.equation[e];
    const Relation& relation = eq.relation;
    if (relation.kind != RelationKind::kSum) continue;
    const NumberView& p = view.number[relation.p];
    const NumberView& q = view.number[relation.q];
    const NumberView& s = view.number[relation.s];
    const int terms = std::max(p.length, q.length);
    if (s.length <= terms || terms == 0) continue;
    // Two numbers of at most `terms` digits add up to less than 2 * 10^terms.
    const int lead = s.code[4 - s.length];
    Domains after = domains;
    // As 999 + 999 = 1998, a 4-digit result of 3-digit terms must lead with 1. A result two or
    // more digits longer cannot be reached, so its leading letter is left with no digit.
    after[lead] &= s.length == terms + 1 ? digit_bit(1) : DigitSet{0};
    if (after == domains) continue;
    Deduction deduction;
    deduction.rule = Rule::kLength;
    deduction.equation = e;
    deduction.facts = NamedFacts{{lead}};
    deduction.letters = {lead};
    deduction.after = after;
    return deduction;
  }
  return std::nullopt;
}

}  // namespace lettercross
