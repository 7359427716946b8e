/*
 * Opens a path and then checks the open descriptor with fstat, not the name, so a file swapped in
 * after the open cannot slip past the check. Failures are turned into a code and a reason and
 * leave through fail_file.
 */
#include "console/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"

namespace lettercross {

OpenedFile open_regular_file(const std::string& path, int flags, int location, const FileIdentity* expected) {
  int fd = -1;
  for (;;) {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EINTR) break;
    // A signal that stops the program is its end, not a file error.
    obey_termination_request();
  }
  if (fd < 0) {
    // Copied at once, since later calls may overwrite errno.
    const int error = errno;
    fail_file(open_failure_code(error, path), location, open_failure_reason(error, path));
  }
  struct stat status {};
  int code = 0;
  const char* reason = "";
  if (::fstat(fd, &status) != 0) {
    code = io_failure_code(errno);
  } else if (!S_ISREG(status.st_mode)) {
    code = kNotARegularFile;
    reason = not_a_regular_file_reason(status.st_mode);
  } else if (expected != nullptr && (status.st_dev != expected->device || status.st_ino != expected->inode)) {
    code = kNotARegularFile;
    reason = "the name now stands for another file than the one read";
  }
  // No caller owns the descriptor yet, so it is closed here before the failure leaves the
  // function.
  if (code != 0) {
    ::close(fd);
    fail_file(code, location, reason);
  }
  return {fd, status.st_size, {status.st_dev, status.st_ino}};
}

}  // namespace lettercross
