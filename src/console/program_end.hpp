// Every way the program ends - the ordinary end, a break, a fatal file error -
// unwinds to main as one of these exceptions, so the terminal is restored and
// any open file is closed by its owner's destructor on the way.
#pragma once

namespace lettercross {

// The program is done; `status` is its exit status.
struct ProgramEnd {
  int status = 0;
};

// A file operation failed: `code` says what went wrong, `location` which
// statement of the program it was. Turned into the fatal error report.
struct FileFailure {
  int code = 0;
  int location = 0;
  // What the code leaves open, in plain words ("permission denied", "a
  // folder, not a regular file"), or "". The dialogue shows only the code;
  // the modes for authors say the words.
  const char* reason = "";
};

// Ends the program after a break request or a closed input, or on a
// termination signal (exit status 128 + signal, as a shell reports it).
[[noreturn]] void end_on_request();
// Acts on a pending termination signal, wherever the program waits or writes.
void obey_termination_request();

}  // namespace lettercross
