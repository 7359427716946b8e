// --difficulty expert: the level a run makes least often (about 5 % of the
// puzzles) is several times as common in some sets of operators as in
// others, so a run for it draws each set as often as its measured share of
// expert puzzles says (drawing_tables.cpp): sets that gave none are left
// out, and the rest keep their variety. Should the steered sets refuse too
// long (after a change to the rating, or under --ops that seldom gives the
// level), a puzzle is drawn from all of the rule's sets (widened_sets).
#pragma once

#include "explain/deduction.hpp"
#include "generate/operator_rule.hpp"

namespace lettercross {

// The rule weighing its sets by how often they gave `level`, when the level
// is steered and the rule draws any that did; else the rule as it is.
OperatorRule steered_toward(const OperatorRule& rule, Difficulty level);

}  // namespace lettercross
