// The dialogue on the real terminal and clock.
#include <optional>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/program.hpp"
#include "app/real_terminal_run.hpp"

namespace lettercross {

int run_dialogue_mode(const Options& options) {
  std::optional<std::string> file_argument;
  if (!options.files.empty()) file_argument = options.files.front();
  int write_error = 0;
  const int status = run_on_real_terminal([&](PosixTerminal& terminal, SystemClock& clock) {
    const int ended = run_program(terminal, clock, file_argument);
    terminal.flush();
    write_error = terminal.write_error();
    return ended;
  });
  // Output to a file or pipe that was lost (a full disk) is no success; the
  // message waits until the terminal is itself again.
  const std::string reason = lost_output_reason(write_error);
  if (reason.empty() || reason == "-") return status;
  standard_error() << "lettercross: write error: " << reason << "\n";
  return kExitFailure;
}

}  // namespace lettercross
