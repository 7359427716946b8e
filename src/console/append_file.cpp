#include "console/append_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

AppendFile::AppendFile(const std::string& path, int location) : location_(location) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) fail_file(open_failure_code(errno, path), location_);
}

AppendFile::~AppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

void AppendFile::write_text(std::string_view text) { write_all_or_fail(fd_, text, location_ + 1); }

void AppendFile::write_line_end() { write_text("\r\n"); }

void AppendFile::close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail_file(io_failure_code(errno), location_ + 2);
}

}  // namespace lettercross
