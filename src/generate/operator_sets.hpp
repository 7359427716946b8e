// A list of sets of six operators, typed as rows 1-3 then columns 1-3
// ("x++x+- :--:-+ ..."), looked up as one bit each.
#pragma once

#include <bitset>
#include <cstddef>

#include "generate/operator_rule.hpp"

namespace lettercross {

class OperatorSets {
 public:
  // Sets of six characters, apart by spaces.
  explicit OperatorSets(const char* typed);

  bool contains(const GridOperators& ops) const { return sets_.test(key(ops)); }

 private:
  // Six op codes, each below 5, as one number.
  static constexpr std::size_t kCount = 5 * 5 * 5 * 5 * 5 * 5;
  static std::size_t key(const GridOperators& ops);

  std::bitset<kCount> sets_;
};

}  // namespace lettercross
