// --print: the puzzles as print-ready sheets, PDF or SVG, with an answer
// key and the explanations when asked for.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "publish/page_model.hpp"
#include "publish/puzzle_collection.hpp"

namespace lettercross {

// The paper when --paper is not given: the locale's (LC_ALL, LC_PAPER,
// LANG), else the first word of `papersize_file` (/etc/papersize), else A4.
Paper default_paper(const char* papersize_file = "/etc/papersize");

// The puzzles read, their problems said on `err`: 0 to go on, else the exit
// status (3 when any could not be read; 1 when any has no solution or
// several and `force` is not set).
int collected_status(const PuzzleCollection& collection, bool force, std::ostream& err);

// Writes to --output, or to `out` when none is named (or "-"); refuses to
// write a PDF to a terminal. Returns the exit status.
int print_puzzles(const Options& options, std::ostream& out, std::ostream& err, bool out_is_terminal);

}  // namespace lettercross
