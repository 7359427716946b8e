// --difficulty expert: the level a run makes least often (about 5 % of the
// puzzles) comes about four times as often from some sets of operators, so a
// run for it draws only those sets when its rule allows any. Its puzzles are
// then spread over 21 sets, ten of them with the three kinds the default
// rule asks for.
#pragma once

#include "explain/deduction.hpp"
#include "generate/operator_rule.hpp"

namespace lettercross {

// The rule drawing the sets where `level` is common, when the level is
// steered and the rule allows any of them; else the rule as it is.
OperatorRule steered_toward(const OperatorRule& rule, Difficulty level);

}  // namespace lettercross
