#include "puzzle/puzzle_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "console/append_file.hpp"
#include "console/file_errors.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"

namespace lettercross {
namespace {

constexpr int kOpenLocation = 20;
constexpr int kWriteLocation = 21;
constexpr int kReplaceLocation = 22;

std::string spaces_for_zeros(std::string text) {
  for (char& c : text) {
    if (c == '0') c = ' ';
  }
  return text;
}

// The file the name stands for, through any symbolic links, so that the
// rename replaces the target and leaves the link as it is.
std::string resolved_path(const std::string& file_name) {
  char resolved[PATH_MAX];
  if (::realpath(file_name.c_str(), resolved) == nullptr) return file_name;
  return resolved;
}

std::string base_name_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opening the file itself for writing is the one honest test of whether it
// may be written (permission bits, read-only mounts, immutable files).
void check_writable(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) fail_file(open_failure_code(errno, path), kOpenLocation);
  ::close(fd);
}

void write_in_place(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) fail_file(open_failure_code(errno, path), kOpenLocation);
  try {
    write_all_or_fail(fd, content, kWriteLocation);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) fail_file(io_failure_code(errno), kReplaceLocation);
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& path_template) {
    std::vector<char> name(path_template.begin(), path_template.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) path_ = name.data();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return !path_.empty(); }
  int fd() const { return fd_; }
  void close_or_fail() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail_file(io_failure_code(errno), kReplaceLocation);
  }
  void rename_over(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      fail_file(io_failure_code(errno), kReplaceLocation);
    }
    path_.clear();
  }

 private:
  std::string path_;  // empty when there is no file to clean up
  int fd_ = -1;
};

}  // namespace

std::string rewritten_content(const PuzzleLines& lines) {
  std::string content = spaces_for_zeros(lines.line[kRow1Line]) + "\r\n";
  if (!lines.line[kOperatorLine].empty()) {
    content += "  ";
    for (const char c : lines.line[kOperatorLine]) {
      content += c == '0' ? ' ' : c;
      content += "    ";
    }
  }
  content += "\r\n";
  content += spaces_for_zeros(lines.line[kRow2Line]) + "\r\n";
  content += spaces_for_zeros(lines.line[kRow3Line]) + "\r\n";
  return content;
}

std::string fitting_rewritten_content(const PuzzleLines& lines) {
  std::string content = rewritten_content(lines);
  if (content.size() > kPuzzleReadLimit) {
    throw PuzzleRejection{kOperatorLine + 1, lines.line[kOperatorLine], "is far too long for a puzzle line"};
  }
  return content;
}

void rewrite_puzzle_file(const std::string& file_name, const PuzzleLines& lines) {
  const std::string content = fitting_rewritten_content(lines);
  const std::string target = resolved_path(file_name);
  check_writable(target);

  struct stat original {};
  if (::stat(target.c_str(), &original) != 0) fail_file(open_failure_code(errno, target), kOpenLocation);

  TemporaryFile temporary(folder_of(target) + "/." + base_name_of(target) + ".XXXXXX");
  if (!temporary.created()) {
    // A folder that takes no new files still lets the file itself be
    // rewritten, without the protection of the rename.
    write_in_place(target, content);
    return;
  }
  write_all_or_fail(temporary.fd(), content, kWriteLocation);
  if (::fsync(temporary.fd()) != 0) fail_file(io_failure_code(errno), kWriteLocation);
  ::fchmod(temporary.fd(), original.st_mode & 07777);
  // Only possible for root; for anyone else the file was theirs already.
  if (::fchown(temporary.fd(), original.st_uid, original.st_gid) != 0) errno = 0;
  temporary.close_or_fail();
  temporary.rename_over(target);
}

}  // namespace lettercross
