// Every exit status the program returns, in one place, so the modes, the
// manual and the scripts that call the program agree on them.
#pragma once

namespace lettercross {

enum ExitStatus : int {
  // The dialogue ended in an ordinary way (a break included); --check: every
  // puzzle has exactly one solution; every other mode: done.
  kExitSuccess = 0,
  // The dialogue ended with a file error report; --check: some puzzle has no
  // solution or several.
  kExitFailure = 1,
  // The command line was wrong; nothing was done.
  kExitUsage = 2,
  // A puzzle could not be read or checked at all.
  kExitUnchecked = 3,
  // Something the program never expects happened; its message is on stderr.
  kExitInternalError = 70,
  // Ended by a termination signal: 128 + the signal's number, as shells say.
  kExitSignalBase = 128,
};

}  // namespace lettercross
