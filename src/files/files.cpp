/*
 * Builds whole-file operations from the single calls of a FileSystem: reading and writing to the
 * end, making folders, replacing a file in one step and taking new files back. The lower functions
 * deal with signals and short counts, and the upper ones add the order of steps and the cleaning
 * up. An errno is copied into a local before the descriptor is closed, since closing may change
 * it. NewFiles records what it made as it goes, and its undo, called by hand or by the destructor,
 * works from those records.
 */
#include "files/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

namespace lettercross {

// The view shrinks by what each write took: of 10 bytes, a write of 4 leaves the last 6 for the
// next round. After EINTR it is unchanged, so the same bytes are offered again. Empty `bytes` give
// 0 without a call.
int write_all(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

ssize_t write_once_at(FileSystem& files, int fd, std::string_view bytes, off_t offset) {
  ssize_t written = 0;
  do {
    written = files.pwrite(fd, bytes.data(), bytes.size(), offset);
  } while (written < 0 && errno == EINTR);
  return written;
}

ssize_t read_some(FileSystem& files, int fd, char* buffer, std::size_t size) {
  ssize_t got = 0;
  do {
    got = files.read(fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

// The limit counts what `text` holds already, not just what is read here. Reaching it sets `*cut`
// even if the file ends at that very byte, because the end shows only in a further read that
// returns 0.
int read_all(FileSystem& files, int fd, std::string& text, std::size_t limit, bool* cut) {
  char block[64 * 1024];
  if (cut != nullptr) *cut = false;
  while (text.size() < limit) {
    const std::size_t room = limit - text.size();
    // Never asks for more than the room left: with a limit of 100000 and full reads, the first
    // asks for 65536 bytes and the second for 34464.
    const ssize_t got = read_some(files, fd, block, room < sizeof block ? room : sizeof block);
    if (got < 0) return errno;
    if (got == 0) return 0;
    text.append(block, static_cast<std::size_t>(got));
  }
  if (cut != nullptr) *cut = true;
  return 0;
}

// Sizes `bytes` for the full length first, lets pread fill it piece by piece at offset `done`,
// then cuts it to what came. Use `bytes` only when the result is 0; after an error it still has
// its full length.
int read_start(FileSystem& files, int fd, std::size_t length, std::string& bytes) {
  bytes.assign(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = files.pread(fd, bytes.data() + done, length - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return 0;
}

// Reads into a string of its own, so `text` is replaced on success and keeps its old content on
// failure.
int read_file(FileSystem& files, const std::string& path, std::string& text, std::size_t limit) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO, which the
  // S_ISREG test then turns down.
  const int fd = files.open(path.c_str(), O_RDONLY | O_NONBLOCK, 0);
  if (fd < 0) return errno;
  struct stat info {};
  std::string read;
  bool cut = false;
  int error = 0;
  if (files.stat(path.c_str(), &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else {
    error = read_all(files, fd, read, limit, &cut);
    if (error == 0 && cut) {
      // A file of exactly `limit` bytes is also reported as cut. One more byte decides: with a
      // limit of 10, a file of 10 bytes reads 0 here and passes, one of 11 reads 1 and is EFBIG.
      char one = 0;
      if (read_some(files, fd, &one, 1) > 0) error = EFBIG;
    }
  }
  files.close(fd);
  if (error == 0) text = std::move(read);
  return error;
}

namespace {

bool is_folder(FileSystem& files, const std::string& path) {
  struct stat info {};
  return files.stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The parts of a path, "" and "." left out.
std::vector<std::string> parts_of(const std::string& path) {
  // "/a//./b/" gives "a" and "b"; ".." is kept as an ordinary part. At the last part `slash` is
  // the path's size, so `start` moves one past it and the loop ends.
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    start = slash + 1;
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

// Grows `at` part by part, so "/a//b/" tries "/a", then "/a/b". After a failure `made` still lists
// the folders made so far, for the caller to remove.
int make_folders(FileSystem& files, const std::string& folder, mode_t mode, std::vector<std::string>* made) {
  std::string at = !folder.empty() && folder.front() == '/' ? "/" : "";
  for (const std::string& part : parts_of(folder)) {
    if (!at.empty() && at.back() != '/') at += '/';
    at += part;
    struct stat info {};
    // Anything that stands here passes for now, a file or a symbolic link too; a wrong kind shows
    // at the next part or in the stat at the end.
    if (files.lstat(at.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return errno;
    if (files.mkdir(at.c_str(), mode) != 0) {
      // Made meanwhile by another process: as good as made here.
      if (errno == EEXIST && is_folder(files, at)) continue;
      return errno;
    }
    if (made != nullptr) made->push_back(at);
  }
  if (folder.empty()) return ENOENT;
  struct stat info {};
  // stat rather than lstat, so that a symbolic link to a folder counts as one.
  if (files.stat(folder.c_str(), &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  return 0;
}

bool path_exists(FileSystem& files, const std::string& path) {
  struct stat info {};
  return files.lstat(path.c_str(), &info) == 0;
}

// Works on the text alone, without asking the file system: "/a/b/c/" gives "/a/b", "/a" gives "/"
// and "a" gives ".".
std::string parent_folder(const std::string& path) {
  const std::vector<std::string> parts = parts_of(path);
  const bool absolute = !path.empty() && path.front() == '/';
  if (parts.size() <= 1) return absolute ? "/" : ".";
  std::string parent = absolute ? "/" : "";
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (i > 0) parent += '/';
    parent += parts[i];
  }
  return parent;
}

// Empty when the path has no part left, as for "/" or ".".
std::string last_part(const std::string& path) {
  const std::vector<std::string> parts = parts_of(path);
  return parts.empty() ? "" : parts.back();
}

std::string path_in(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

int sync_folder(FileSystem& files, const std::string& folder) {
  const int fd = files.open(folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return errno;
  const int error = files.fsync(fd) == 0 ? 0 : errno;
  files.close(fd);
  return error;
}

namespace {

// A name beside `path` that no one uses yet: `path` and a dot and six
// letters or digits, the shape that lets a later run find it left over.
// The letters need not be secret, only different from other writers': the
// open below refuses a name already taken and the next one is tried.
std::string temporary_name(const std::string& path, unsigned long attempt) {
  static constexpr char kSigns[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::atomic<unsigned long> made{0};
  // The process id tells processes apart, the counter tells calls within one process apart even at
  // the same clock reading, and `attempt` changes with each retry.
  unsigned long long mix = (static_cast<unsigned long long>(::getpid()) << 32) ^
                           static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                           (made.fetch_add(1) * 0x9E3779B97F4A7C15ULL) ^ attempt;
  std::string name = path + ".";
  for (std::size_t i = 0; i < kTemporarySigns; ++i) {
    mix ^= mix >> 29;
    mix *= 0xBF58476D1CE4E5B9ULL;
    // The array's size includes the closing zero byte, so one is taken off and the index stays
    // within the 62 signs.
    name += kSigns[mix % (sizeof kSigns - 1)];
  }
  return name;
}

// Opens a new temporary beside `path` (never one that stands already, never
// through a symbolic link); -1 with errno set when none can be made.
int open_new_temporary(FileSystem& files, const std::string& path, mode_t mode, std::string& temporary) {
  constexpr unsigned long kMostAttempts = 100;
  for (unsigned long attempt = 0; attempt < kMostAttempts; ++attempt) {
    temporary = temporary_name(path, attempt);
    const int fd = files.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    // Only a taken name is worth another try; for other errors a new name would not help.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

// The order matters: the bytes are synced before the rename, or a power cut could leave the new
// name on content that never reached the disk. The first error is the one kept, and the rename is
// skipped after it.
int replace_atomically(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode) {
  std::string temporary;
  const int fd = open_new_temporary(files, path, mode, temporary);
  if (fd < 0) return errno;
  int error = write_all(files, fd, bytes);
  if (error == 0 && files.fsync(fd) != 0) error = errno;
  if (files.close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && files.rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    files.unlink(temporary.c_str());
    return error;
  }
  // The rename itself is made lasting by syncing the folder; the file is
  // in place whether or not that works.
  sync_folder(files, parent_folder(path));
  return 0;
}

NewFiles::~NewFiles() {
  if (!kept_) undo();
}

int NewFiles::open(mode_t mode) {
  // Folders made before a failure are already in made_folders_, so undo takes them back too. That
  // list is filled without the mutex, so open must be done before other threads use the object.
  if (const int error = make_folders(files_, folder_, mode, &made_folders_); error != 0) return error;
  // Refused up front rather than at the first file: nothing is made for a
  // folder that takes no files.
  if (files_.access(folder_.c_str(), W_OK | X_OK) != 0) return errno;
  return 0;
}

// A name already taken returns before the unlink below, so someone else's file is not removed. The
// mutex covers just the list, which lets several threads write their files at the same time.
int NewFiles::write(const std::string& name, std::string_view bytes, mode_t mode) {
  const std::string file = path(name);
  const int fd = files_.open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
  if (fd < 0) return errno;
  int error = write_all(files_, fd, bytes);
  if (files_.close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    files_.unlink(file.c_str());
    return error;
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  made_files_.push_back(file);
  return 0;
}

void NewFiles::adopt(const std::string& name) {
  const std::lock_guard<std::mutex> lock(mutex_);
  made_files_.push_back(path(name));
}

// Files go first and folders innermost first, since rmdir removes empty folders only; one that
// holds something else therefore stays. Clearing the lists makes a second call, such as the
// destructor's, do nothing.
void NewFiles::undo() {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (const std::string& file : made_files_) files_.unlink(file.c_str());
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) files_.rmdir(it->c_str());
  made_files_.clear();
  made_folders_.clear();
}

}  // namespace lettercross
