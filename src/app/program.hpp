// The whole program from greeting to end, on any terminal and clock.
#pragma once

#include "console/clock.hpp"
#include "console/terminal.hpp"

namespace lettercross {

constexpr const char* kDefaultFileName = "somtest.txt";

// Runs the program and returns its exit status: 0 for every ordinary end
// (a break included), 1 after a fatal error report, 128 + the signal after a
// termination signal. The screen is left with the cursor on a fresh row.
int run_program(Terminal& terminal, Clock& clock);

}  // namespace lettercross
