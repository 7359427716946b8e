#include "puzzle/puzzle_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "console/regular_file.hpp"
#include "files/files.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"

namespace lettercross {
namespace {

std::string spaces_for_zeros(std::string text) {
  for (char& c : text) {
    if (c == '0') c = ' ';
  }
  return text;
}

// The puzzle file opened for reading and writing, closed when done.
class OpenPuzzle {
 public:
  // Through any symbolic link to the file itself.
  OpenPuzzle(const std::string& file_name, const FileIdentity* expected) {
    const OpenedFile opened = open_regular_file(file_name, O_RDWR, fault_location::kRewriteOpen, expected);
    fd_ = opened.fd;
    size_ = opened.size;
  }
  ~OpenPuzzle() { ::close(fd_); }
  OpenPuzzle(const OpenPuzzle&) = delete;
  OpenPuzzle& operator=(const OpenPuzzle&) = delete;

  int fd() const { return fd_; }
  off_t size() const { return size_; }

 private:
  int fd_ = -1;
  off_t size_ = 0;
};

ssize_t write_at_start(int fd, std::string_view bytes) { return write_once_at(real_file_system(), fd, bytes, 0); }

// The first `length` bytes of the file as they are now: all a failed write
// at the start can have changed.
std::string read_start(int fd, std::size_t length) {
  std::string bytes;
  if (const int error = lettercross::read_start(real_file_system(), fd, length, bytes); error != 0) {
    fail_file(io_failure_code(error), fault_location::kRewriteOpen);
  }
  return bytes;
}

// After a write that fell short or failed: the old bytes go back over
// whatever part of the new ones got in, and the file its old length.
void put_back(const OpenPuzzle& file, const std::string& old_start) {
  write_at_start(file.fd(), old_start);
  if (::ftruncate(file.fd(), file.size()) != 0) errno = 0;
}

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

void rewrite_puzzle_file(const std::string& file_name, const PuzzleLines& lines, const FileIdentity* expected) {
  const std::string content = fitting_rewritten_content(lines);
  const OpenPuzzle file(file_name, expected);
  const std::string old_start = read_start(file.fd(), content.size());

  // The file stays the file it is - its inode, owner, group, mode and every
  // hard link to it - and no other file is made: the new lines go over the
  // old ones in a single write at the start, then the rest is cut off. A
  // process killed at any moment leaves the old lines or the new ones whole.
  const ssize_t written = write_at_start(file.fd(), content);
  if (written < 0 || static_cast<std::size_t>(written) != content.size()) {
    const int code = written < 0 ? io_failure_code(errno) : kDiskFull;
    put_back(file, old_start);
    fail_file(code, fault_location::kRewriteWrite);
  }
  if (::ftruncate(file.fd(), static_cast<off_t>(content.size())) != 0) {
    fail_file(io_failure_code(errno), fault_location::kRewriteFinish);
  }
  if (::fsync(file.fd()) != 0) fail_file(io_failure_code(errno), fault_location::kRewriteFinish);
}

}  // namespace lettercross
