// The full-screen modes on the real terminal and clock, with one way out for
// a fault nobody expected.
#pragma once

#include <functional>

#include "console/clock.hpp"
#include "console/posix_terminal.hpp"

namespace lettercross {

// Runs `session` and returns its status. An exception escaping it is an
// internal error, told on stderr once the terminal has been given back.
int run_on_real_terminal(const std::function<int(PosixTerminal&, SystemClock&)>& session);

}  // namespace lettercross
