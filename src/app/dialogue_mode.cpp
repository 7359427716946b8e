// The dialogue on the real terminal and clock.
#include <exception>
#include <iostream>
#include <optional>

#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/program.hpp"
#include "console/posix_terminal.hpp"

namespace lettercross {

int run_dialogue_mode(const Options& options) {
  std::optional<std::string> file_argument;
  if (!options.files.empty()) file_argument = options.files.front();
  try {
    PosixTerminal terminal;
    SystemClock clock;
    return run_program(terminal, clock, file_argument);
  } catch (const std::exception& failure) {
    // The terminal is itself again by now, so the message can be read.
    std::cerr << "lettercross: internal error: " << failure.what() << "\n";
  } catch (...) {
    std::cerr << "lettercross: internal error\n";
  }
  return kExitInternalError;
}

}  // namespace lettercross
