// --check: for puzzle authors and scripts, whether each puzzle has exactly
// one solution, and if not, which letters stay open.
#pragma once

#include <ostream>

#include "app/options.hpp"

namespace lettercross {

// One line (or JSON object) per file on `out`, in the order given. Returns
// 0 when every puzzle has exactly one solution, 1 when any has none or
// several, 3 when any could not be checked.
int check_puzzles(const Options& options, std::ostream& out);

}  // namespace lettercross
