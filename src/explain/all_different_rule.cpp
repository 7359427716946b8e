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
    const std::string name = std::string(1, static_cast<char>('0' + digit));
    if (holders == 0) {
      // The ten letters take the ten digits, so a digit nobody can take
      // leaves some letter without one.
      deduction.reason = "the ten letters take all ten digits, yet no letter can be " + name;
      deduction.after.fill(0);
    } else {
      deduction.reason = "the ten letters take all ten digits, and only " + std::string(1, kLetters[holder]) +
                         " can still be " + name;
      deduction.after[holder] = digit_bit(digit);
    }
    return deduction;
  }
  return std::nullopt;
}

}  // namespace lettercross
