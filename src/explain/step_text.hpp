// The words of a step, written from its facts: the equation, the reason
// (the combinations that survive, or the pattern that rules digits out),
// what it concludes, and for a case split one line per failing case with
// only the facts that failure depends on.
#pragma once

#include <string>
#include <vector>

#include "explain/grid_view.hpp"
#include "explain/step_facts.hpp"

namespace lettercross {

std::string step_text(const GridView& view, const StepFacts& step);

// The conclusions of a failing case, short, one after the other: "E = 4
// (Row 1), Row 2 fails"; with `fixes_only` only the letters they fix.
std::string chain_text(const GridView& view, const std::vector<ChainLink>& chain, bool fixes_only = false);

// A false equation whose letters are all known, with its arithmetic:
// "Row 2 reads 470 - 49 = 741".
std::string arithmetic_text(const GridView& view, int equation, const DigitValues& digits);

}  // namespace lettercross
