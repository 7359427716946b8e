#include "explain/deduction_rules.hpp"

namespace lettercross {

std::optional<Deduction> all_different_rule(const GridView&, const Domains& domains) {
  for (int digit = 0; digit < 10; ++digit) {
    int holder = -1;
    int holders = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if ((domains[letter] & digit_bit(digit)) == 0) continue;
      holder = letter;
      ++holders;
    }
    if (holders == 1 && is_single(domains[holder])) continue;
    if (holders > 1) continue;
    Deduction deduction;
    deduction.rule = Rule::kAllDifferent;
    deduction.after = domains;
    AllDifferentFacts& facts = deduction.facts.emplace<AllDifferentFacts>();
    facts.digit = digit;
    if (holders == 0) {
      // The ten letters take the ten digits, so a digit nobody can take
      // leaves some letter without one.
      deduction.after.fill(0);
    } else {
      facts.holder = holder;
      deduction.letters = {holder};
      deduction.after[holder] = digit_bit(digit);
    }
    return deduction;
  }
  return std::nullopt;
}

}  // namespace lettercross
