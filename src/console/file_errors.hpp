// The failure codes the program reports for file operations, and how the
// operating system's errors map onto them.
#pragma once

#include <string>

namespace lettercross {

enum FailureCode : int {
  kDiskFull = 61,              // fewer bytes written than asked for
  kReadPastEnd = 62,           // the puzzle file ends before its fourth line
  kBadFileName = 64,           // empty, or holding "*" or "?"
  kFileNotFound = 53,
  kAccessDenied = 75,
  kPathNotFound = 76,
  kTooManyFiles = 67,
  kWriteProtected = 70,
  kDriveNotReady = 71,
  kMediaError = 72,
  kDeviceFailure = 57,
};

// A name that stands for no regular file - a folder, a FIFO, a socket, a
// device - is refused as a file the program may not use, before any byte is
// read from it or written to it.
constexpr int kNotARegularFile = kAccessDenied;

// The code for a failed open of `path` with errno `error`. A missing file
// and a missing folder on its way are told apart by looking at the folder.
int open_failure_code(int error, const std::string& path);
// The code for a failed read or write.
int io_failure_code(int error);

// The plain words for what a failed open of `path` with errno `error` met,
// where its code covers several things; "" when the code says it all.
const char* open_failure_reason(int error, const std::string& path);
// "a folder, not a regular file" and the like, for a file of that mode.
const char* not_a_regular_file_reason(unsigned mode);

// Throws FileFailure for `code` at `location`.
[[noreturn]] void fail_file(int code, int location, const char* reason = "");

}  // namespace lettercross
