// --explain: the solution of a puzzle step by step as a person finds it, or
// with --hint only the next step from the digits the solver already knows.
#pragma once

#include <ostream>

#include "app/options.hpp"

namespace lettercross {

// The steps (text or, with --json, a JSON list of step objects) on `out`;
// a file that cannot be read or checked is reported on `err`. Returns 0
// when the puzzle has exactly one solution (or a hint was given), 1 when it
// has none or several (or the known digits cannot all hold), 3 when the
// file could not be read or checked.
int explain_puzzle_file(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lettercross
