/*
 * Finds products in which one factor is written with the same letters as the result, as in HEA x B
 * = HEA, so that the other factor must be 1. It returns the first such equation, in reading order,
 * that still narrows a letter's digits.
 */
#include "explain/deduction_rules.hpp"

namespace lettercross {
namespace {

bool same_number(const NumberView& a, const NumberView& b) { return a.length > 0 && a.code == b.code; }

// The digits left when `factor` must be 1: a one-letter number takes 1, a
// longer one (its first letter is not 0) cannot.
Domains factor_is_one(const NumberView& factor, Domains domains) {
  // Needs a length of at least 1, which identity_rule checks first; a length of 0 would index past
  // the four codes. If B can be 1, 2 or 7, a lone B keeps just 1, while for BG the set of B
  // becomes empty, which marks a contradiction.
  const int lead = factor.code[4 - factor.length];
  domains[lead] &= factor.length == 1 ? digit_bit(1) : DigitSet{0};
  return domains;
}

}  // namespace

std::optional<Deduction> identity_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    const EquationView& eq = view.equation[e];
    const Relation& relation = eq.relation;
    if (relation.kind != RelationKind::kProduct) continue;
    const NumberView& s = view.number[relation.s];
    for (const auto& [same, other] : {std::pair{relation.p, relation.q}, std::pair{relation.q, relation.p}}) {
      const NumberView& factor = view.number[other];
      if (!same_number(view.number[same], s) || factor.length == 0) continue;
      const Domains after = factor_is_one(factor, domains);
      // Without this test the same conclusion would be returned again after it had been applied,
      // and later equations would never be reached.
      if (after == domains) continue;
      Deduction deduction;
      deduction.rule = Rule::kIdentity;
      deduction.equation = e;
      deduction.letters = {s.code[4 - s.length], factor.code[4 - factor.length]};
      deduction.facts = NamedFacts{deduction.letters};
      deduction.after = after;
      return deduction;
    }
  }
  return std::nullopt;
}

}  // namespace lettercross
