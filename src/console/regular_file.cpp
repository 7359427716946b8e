#include "console/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/file_errors.hpp"

namespace lettercross {

OpenedFile open_regular_file(const std::string& path, int flags, int location) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail_file(open_failure_code(errno, path), location);
  struct stat status {};
  int code = 0;
  if (::fstat(fd, &status) != 0) {
    code = io_failure_code(errno);
  } else if (!S_ISREG(status.st_mode)) {
    code = kNotARegularFile;
  }
  if (code != 0) {
    ::close(fd);
    fail_file(code, location);
  }
  return {fd, status.st_size};
}

}  // namespace lettercross
