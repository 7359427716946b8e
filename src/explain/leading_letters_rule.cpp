#include "explain/deduction_rules.hpp"

namespace lettercross {

std::optional<Deduction> leading_letters_rule(const GridView& view, const Domains& domains) {
  std::vector<int> leaders;
  // In the order they lead numbers, as a person meets them reading the grid.
  for (const NumberView& number : view.number) {
    if (number.length == 0) continue;
    const int letter = number.code[4 - number.length];
    if ((domains[letter] & digit_bit(0)) == 0) continue;
    bool seen = false;
    for (const int known : leaders) seen |= known == letter;
    if (!seen) leaders.push_back(letter);
  }
  if (leaders.empty()) return std::nullopt;
  Deduction deduction;
  deduction.rule = Rule::kLeadingLetters;
  // The layout alone says it: the step reads no letter's digits.
  deduction.facts = NamedFacts{leaders};
  deduction.after = domains;
  for (const int letter : leaders) deduction.after[letter] &= static_cast<DigitSet>(~digit_bit(0));
  return deduction;
}

}  // namespace lettercross
