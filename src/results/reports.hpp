// The report blocks appended to the puzzle file: one for each solution, and
// one when the search ends without a (further) solution.
#pragma once

#include <string>

#include "console/clock.hpp"
#include "console/regular_file.hpp"
#include "console/text_sink.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// "required time  ", whole minutes, "  minutes", "  ", the seconds left over,
// "  sec " and a line end.
void write_time_line(TextSink& sink, float elapsed);

// Appends the solution block; returns the elapsed time T it reports, which
// the result screens show. With `expected`, only to that file (see
// append_to_file). Throws FileFailure.
float write_solution_report(const std::string& file_name, const PuzzleLines& lines,
                            const DigitTable& digits, float start_time, Clock& clock,
                            const FileIdentity* expected = nullptr);
// Appends the no-solution block. Throws FileFailure.
void write_no_solution_report(const std::string& file_name, float start_time, Clock& clock,
                              const FileIdentity* expected = nullptr);

}  // namespace lettercross
