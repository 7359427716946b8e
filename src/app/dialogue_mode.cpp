// The dialogue on the real terminal and clock.
#include <exception>
#include <iostream>
#include <optional>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/program.hpp"
#include "console/posix_terminal.hpp"

namespace lettercross {

int run_dialogue_mode(const Options& options) {
  std::optional<std::string> file_argument;
  if (!options.files.empty()) file_argument = options.files.front();
  try {
    int status = kExitSuccess;
    int write_error = 0;
    {
      PosixTerminal terminal;
      SystemClock clock;
      status = run_program(terminal, clock, file_argument);
      terminal.flush();
      write_error = terminal.write_error();
    }
    // Output to a file or pipe that was lost (a full disk) is no success; the
    // message waits until the terminal is itself again.
    const std::string reason = lost_output_reason(write_error);
    if (reason.empty() || reason == "-") return status;
    std::cerr << "lettercross: write error: " << reason << "\n";
    return kExitFailure;
  } catch (const std::exception& failure) {
    // The terminal is itself again by now, so the message can be read.
    std::cerr << "lettercross: internal error: " << failure.what() << "\n";
  } catch (...) {
    std::cerr << "lettercross: internal error\n";
  }
  return kExitInternalError;
}

}  // namespace lettercross
