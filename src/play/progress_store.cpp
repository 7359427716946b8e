#include "play/progress_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/files.hpp"

namespace lettercross {
namespace {

// Far more than any real progress file (a thousand undo steps take 50 kB).
constexpr off_t kLargestProgress = 1 << 20;

std::string error_text(int error) { return std::strerror(error); }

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
  if (const int read_error = read_all(real_file_system(), fd, text, static_cast<std::size_t>(kLargestProgress) + 1); read_error != 0) {
    error = read_error;
    ::close(fd);
    return std::nullopt;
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
  int error = make_folders(real_file_system(), folder_, 0700);
  if (error == 0) error = replace_atomically(real_file_system(), path_, progress_text(lines_, progress), 0600);
  if (error != 0) return fail(folder_ + ": " + error_text(error));
}

}  // namespace lettercross
