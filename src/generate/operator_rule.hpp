// Which operators a generated puzzle uses: by default at least three of the
// four kinds, so no puzzle is a plain sum; with --ops, exactly the kinds named.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "generate/random_source.hpp"
#include "puzzle/vocabulary.hpp"

namespace lettercross {

using GridOperators = std::array<OpCode, 6>;

struct OperatorRule {
  // The operator kinds that may stand in the grid, in op-code order.
  std::array<bool, 5> allowed{};
  // How many different kinds the six operators must show at least.
  int fewest_kinds = 0;
  // Whether some set the rule allows closes at a useful rate (see
  // grid_drawing): then only such sets are drawn.
  bool closing_sets_only = false;
};

// The rule for the --ops value ("x+-:" characters, repeats allowed), or the
// default one when there is none.
OperatorRule operator_rule(const std::optional<std::string>& ops);

// Why no puzzle can be made under the rule, in a few words; "" when some can.
std::string impossible_rule_reason(const OperatorRule& rule);

bool follows_rule(const GridOperators& ops, const OperatorRule& rule);

// Six operators following the rule, each drawn from the allowed kinds, and
// a set that closes at a useful rate when the rule allows any.
GridOperators draw_operators(const OperatorRule& rule, RandomSource& random);

}  // namespace lettercross
