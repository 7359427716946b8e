// The report a failed file operation leaves on the screen before the end.
#pragma once

#include "console/screen.hpp"

namespace lettercross {

// A line end (even in column 1), then "Error", the code, " at pgm-ctr:" and
// the location, with no line end after it.
void write_fatal_report(Screen& screen, int code, int location);

}  // namespace lettercross
