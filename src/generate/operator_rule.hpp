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
  // When set, only the sets it takes are drawn: those that close at a useful
  // rate (see grid_drawing), or that often make a puzzle of a wanted level.
  bool (*drawn_sets)(const GridOperators&) = nullptr;
};

// The rule for the --ops value ("x+-:" characters, repeats allowed), or the
// default one when there is none.
OperatorRule operator_rule(const std::optional<std::string>& ops);

// Why no puzzle can be made under the rule, in a few words; "" when some can.
std::string impossible_rule_reason(const OperatorRule& rule);

bool follows_rule(const GridOperators& ops, const OperatorRule& rule);

// The rule drawing only the sets `sets` takes, when it allows any of them;
// else the rule as it is.
OperatorRule drawing_only(OperatorRule rule, bool (*sets)(const GridOperators&));

// Six operators following the rule, each drawn from the allowed kinds, among
// the rule's drawn sets.
GridOperators draw_operators(const OperatorRule& rule, RandomSource& random);

}  // namespace lettercross
