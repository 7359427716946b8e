// --explain: the solution of a puzzle step by step as a person finds it,
// from the start or from what the solver holds (--known, --ruled-out), or
// with --hint only the next step.
#pragma once

#include <ostream>

#include "app/options.hpp"

namespace lettercross {

// The steps (text or, with --json, one JSON object with the steps and the
// difficulty) on `out`; a file that cannot be read or checked is reported on
// `err`. With `ascii` the text keeps to ASCII ("!=" for "≠"). Returns 0 when
// the puzzle has exactly one solution (or a hint was given), 1 when it has
// none or several (or what the solver holds cannot all hold), 3 when the
// file could not be read or checked.
int explain_puzzle_file(const Options& options, std::ostream& out, std::ostream& err, bool ascii = false);

}  // namespace lettercross
