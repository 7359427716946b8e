// What the solver holds, as the engine's starting point, and why it cannot
// all hold when it cannot: named without telling any right digit.
#pragma once

#include <string>

#include "explain/explainer.hpp"
#include "explain/knowledge.hpp"

namespace lettercross {

// The known digits, the digits ruled out, and the known digits taken from
// the other letters.
ReasoningState start_state(const Knowledge& knowledge);

// "" when what the solver holds can hold; else, first, an equation whose
// letters are all known and that is false, with its arithmetic; two
// letters with one digit; a leading 0; a letter with every digit ruled
// out; the known digit that fails on its own; or the facts that fail
// together.
std::string knowledge_clash(const GridView& view, const Explainer& explainer, const Knowledge& knowledge);

}  // namespace lettercross
