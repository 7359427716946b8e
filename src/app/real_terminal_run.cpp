#include "app/real_terminal_run.hpp"

#include <exception>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"

namespace lettercross {

int run_on_real_terminal(const std::function<int(PosixTerminal&, SystemClock&)>& session) {
  try {
    PosixTerminal terminal;
    SystemClock clock;
    return session(terminal, clock);
  } catch (const std::exception& failure) {
    // The terminal is itself again by now, so the message can be read.
    standard_error() << "lettercross: internal error: " << failure.what() << "\n";
  } catch (...) {
    standard_error() << "lettercross: internal error\n";
  }
  return kExitInternalError;
}

}  // namespace lettercross
