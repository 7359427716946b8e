// --html: one self-contained web page to solve the puzzles in a browser.
#pragma once

#include <ostream>

#include "app/options.hpp"

namespace lettercross {

// Writes to --output, or to `out` when none is named (or "-"). Returns the
// exit status.
int write_html_page(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace lettercross
