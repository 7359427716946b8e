// The whole program from greeting to end, on any terminal and clock.
#pragma once

#include <optional>
#include <string>

#include "console/clock.hpp"
#include "console/terminal.hpp"

namespace lettercross {

constexpr const char* kDefaultFileName = "somtest.txt";

// Runs the dialogue and returns its exit status: 0 for every ordinary end
// (a break included), 1 after a fatal error report, 128 + the signal after a
// termination signal. The screen is left with the cursor on a fresh row.
// With `file_argument` the prompt shows that name as if typed. Anything
// unexpected is thrown on, after the screen has been left in order.
int run_program(Terminal& terminal, Clock& clock,
                const std::optional<std::string>& file_argument = std::nullopt);

}  // namespace lettercross
