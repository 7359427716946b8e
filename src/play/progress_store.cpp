#include "play/progress_store.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/files.hpp"

namespace lettercross {
namespace {

// Far more than any real progress file (a thousand undo steps take 50 kB).
constexpr off_t kLargestProgress = 1 << 20;
constexpr const char* kProgressSuffix = ".progress";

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

ProgressStore::ProgressStore(std::string folder, const PuzzleLines& lines, std::string puzzle)
    : folder_(std::move(folder)),
      path_(folder_.empty() ? "" : folder_ + "/" + progress_file_name(lines)),
      lines_(lines),
      puzzle_(std::move(puzzle)) {}

ProgressStore::~ProgressStore() {
  // Closing the file lets the lock go.
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool ProgressStore::lock(std::string& message) {
  if (path_.empty() || lock_fd_ >= 0) return true;
  if (make_folders(real_file_system(), folder_, 0700) != 0) return true;
  const std::string lock_path = path_.substr(0, path_.size() - std::strlen(kProgressSuffix)) + ".lock";
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    // The game that holds the lock wrote its process number in the file.
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    if (why != EWOULDBLOCK) return true;
    const std::string pid = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : "";
    const bool known = !pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos;
    message = "this puzzle is being played in another game" + (known ? " (process " + pid + ")" : std::string()) +
              "; only one game of a puzzle at a time, so that neither loses the other's moves";
    return false;
  }
  lock_fd_ = fd;
  const std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The number only makes the refusal clearer; the lock holds without it.
  }
  remove_stale_temporaries();
  return true;
}

void ProgressStore::remove_stale_temporaries() {
  DIR* folder = ::opendir(folder_.c_str());
  if (folder == nullptr) return;
  const std::string own = progress_file_name(lines_) + ".";
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    // "<hash>.progress.XXXXXX" from a killed save, and "<hash>.progress.new" from
    // version 1.1; never "<hash>.progress.bad", which is kept for the user.
    if (name.size() == own.size() + kTemporarySigns && name.compare(0, own.size(), own) == 0) {
      stale.push_back(name);
    } else if (name == own + "new") {
      stale.push_back(name);
    }
  }
  ::closedir(folder);
  for (const std::string& name : stale) ::unlink((folder_ + "/" + name).c_str());
}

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

void ProgressStore::save(Progress progress, std::string& message) {
  const auto fail = [&](const std::string& why) {
    if (failure_said_) return;
    failure_said_ = true;
    message = "progress is not kept: " + why;
  };
  if (path_.empty()) return fail("neither XDG_STATE_HOME nor HOME names a folder");
  if (const int error = make_folders(real_file_system(), folder_, 0700); error != 0) {
    return fail(folder_ + ": " + error_text(error));
  }
  progress.puzzle = puzzle_;
  // The save goes to a temporary of its own, so that neither a second
  // writer nor a temporary left by a killed game can tear or block it.
  if (const int error = replace_atomically(real_file_system(), path_, progress_text(lines_, progress), 0600);
      error != 0) {
    return fail(folder_ + ": " + error_text(error));
  }
}

std::vector<KeptGame> kept_games(const std::string& folder, int& unreadable) {
  unreadable = 0;
  std::vector<KeptGame> games;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return games;
  std::vector<std::string> names;
  const std::size_t suffix = std::strlen(kProgressSuffix);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.size() > suffix && name.compare(name.size() - suffix, suffix, kProgressSuffix) == 0) {
      names.push_back(name);
    }
  }
  ::closedir(listing);
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    bool missing = false;
    int error = 0;
    const std::optional<std::string> text = read_progress(path, missing, error);
    std::optional<SavedGame> game = text ? parse_saved_game(*text) : std::nullopt;
    if (!game) {
      if (!missing) ++unreadable;
      continue;
    }
    KeptGame kept{path, std::move(*game), false};
    const std::string lock_path = path.substr(0, path.size() - suffix) + ".lock";
    if (const int fd = ::open(lock_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
      kept.playing = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
      ::close(fd);
    }
    games.push_back(std::move(kept));
  }
  std::sort(games.begin(), games.end(), [](const KeptGame& a, const KeptGame& b) {
    return a.game.progress.puzzle != b.game.progress.puzzle ? a.game.progress.puzzle < b.game.progress.puzzle
                                                            : a.file < b.file;
  });
  return games;
}

}  // namespace lettercross
