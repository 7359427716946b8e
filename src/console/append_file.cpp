#include "console/append_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"

namespace lettercross {

void write_all_or_fail(int fd, std::string_view data, int location) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail_file(io_failure_code(errno), location);
    if (written == 0) fail_file(kDiskFull, location);
    data.remove_prefix(static_cast<std::size_t>(written));
  }
}

void append_to_file(const std::string& path, std::string_view text, int location) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fail_file(open_failure_code(errno, path), location);
  try {
    write_all_or_fail(fd, text, location + fault_location::kReportWriteStep);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) fail_file(io_failure_code(errno), location + fault_location::kReportCloseStep);
}

}  // namespace lettercross
