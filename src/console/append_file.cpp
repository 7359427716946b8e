#include "console/append_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "files/files.hpp"

namespace lettercross {

void write_all_or_fail(int fd, std::string_view data, int location) {
  if (const int error = write_all(real_file_system(), fd, data); error != 0) fail_file(io_failure_code(error), location);
}

void append_to_file(const std::string& path, std::string_view text, int location, const FileIdentity* expected) {
  const int create = expected == nullptr ? O_CREAT : 0;
  const OpenedFile file = open_regular_file(path, O_WRONLY | O_APPEND | create, location, expected);
  try {
    write_all_or_fail(file.fd, text, location + fault_location::kReportWriteStep);
  } catch (...) {
    // A block is in the file whole or not at all: what part of it a full
    // disk or a size limit let in is cut off again.
    if (::ftruncate(file.fd, file.size) != 0) errno = 0;
    ::close(file.fd);
    throw;
  }
  if (::close(file.fd) != 0 && errno != EINTR) fail_file(io_failure_code(errno), location + fault_location::kReportCloseStep);
}

}  // namespace lettercross
