#include "play/progress_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lettercross {
namespace {

// Far more than any real progress file (a thousand undo steps take 50 kB).
constexpr off_t kLargestProgress = 1 << 20;

std::string error_text(int error) { return std::strerror(error); }

// Makes the folder and the missing ones above it, for this user only.
bool make_folders(const std::string& folder, int& error) {
  for (std::size_t slash = 1; slash != std::string::npos;) {
    slash = folder.find('/', slash + 1);
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  return true;
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// The file's text; nothing when it cannot be read or is too large or no
// ordinary file to be a progress file. `missing` says there is none at all.
std::optional<std::string> read_progress(const std::string& path, bool& missing, int& error) {
  missing = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    // No folder on the way (or a file in its place) holds no progress either.
    missing = errno == ENOENT || errno == ENOTDIR;
    error = errno;
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestProgress) {
    error = 0;
    ::close(fd);
    return std::nullopt;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > static_cast<std::size_t>(kLargestProgress)) break;
  }
  ::close(fd);
  return text;
}

}  // namespace

std::string progress_folder(const char* xdg_state_home, const char* home) {
  if (xdg_state_home != nullptr && xdg_state_home[0] == '/') return std::string(xdg_state_home) + "/lettercross";
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/lettercross";
  return "";
}

ProgressStore::ProgressStore(std::string folder, const PuzzleLines& lines)
    : folder_(std::move(folder)),
      path_(folder_.empty() ? "" : folder_ + "/" + progress_file_name(lines)),
      lines_(lines) {}

std::optional<Progress> ProgressStore::load(std::string& message) {
  if (path_.empty()) return std::nullopt;
  bool missing = false;
  int error = 0;
  const std::optional<std::string> text = read_progress(path_, missing, error);
  if (missing) return std::nullopt;
  if (!text && error != 0) {
    message = "saved progress cannot be read (" + error_text(error) + "); starting afresh";
    return std::nullopt;
  }
  if (text) {
    if (std::optional<Progress> progress = parse_progress(*text, lines_)) return progress;
  }
  const std::string aside = path_ + ".bad";
  if (::rename(path_.c_str(), aside.c_str()) == 0) {
    message = "saved progress was damaged or not this puzzle's; set aside as " + aside + "; starting afresh";
  } else {
    message = "saved progress was damaged or not this puzzle's and cannot be set aside (" + error_text(errno) +
              "); starting afresh";
  }
  return std::nullopt;
}

void ProgressStore::save(const Progress& progress, std::string& message) {
  const auto fail = [&](const std::string& why) {
    if (failure_said_) return;
    failure_said_ = true;
    message = "progress is not kept: " + why;
  };
  if (path_.empty()) return fail("neither XDG_STATE_HOME nor HOME names a folder");
  int error = 0;
  if (!make_folders(folder_, error)) return fail(folder_ + ": " + error_text(error));
  const std::string temporary = path_ + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fail(folder_ + ": " + error_text(errno));
  bool saved = write_all(fd, progress_text(lines_, progress)) && ::fsync(fd) == 0;
  error = errno;
  if (::close(fd) != 0 && saved) {
    saved = false;
    error = errno;
  }
  if (saved && ::rename(temporary.c_str(), path_.c_str()) != 0) {
    saved = false;
    error = errno;
  }
  if (!saved) {
    ::unlink(temporary.c_str());
    return fail(folder_ + ": " + error_text(error));
  }
  // The rename itself is made lasting by syncing the folder.
  if (const int folder_fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
}

}  // namespace lettercross
