/*
 * Turns stop requests into ProgramEnd exceptions; a pending signal is checked first, so it
 * outranks status 0.
 */
#include "console/program_end.hpp"

#include "console/break_request.hpp"

namespace lettercross {

void end_on_request() {
  obey_termination_request();
  throw ProgramEnd{0};
}

void obey_termination_request() {
  if (int signal_number = termination_signal(); signal_number != 0) {
    throw ProgramEnd{128 + signal_number};
  }
}

}  // namespace lettercross
