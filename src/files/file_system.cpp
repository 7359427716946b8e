/*
 * Passes the file calls of the FileSystem interface on to the kernel, through one object that
 * holds no state. The short overrides hand back the system call's result and errno as they are.
 * Three do more: rename_no_replace falls back on other calls where its flag is not supported, lock
 * tries again after a signal, and list_folder turns a walk over a folder into one result.
 */
#include "files/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lettercross {
namespace {

class RealFileSystem final : public FileSystem {
 public:
  constexpr RealFileSystem() = default;

  // O_CLOEXEC is added here for all callers, so that no descriptor opened this way outlives an
  // exec.
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags | O_CLOEXEC, mode); }
  int close(int fd) override { return ::close(fd); }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset) override {
    return ::pread(fd, buffer, size, offset);
  }
  ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override {
    return ::pwrite(fd, data, size, offset);
  }
  int fsync(int fd) override { return ::fsync(fd); }
  int access(const char* path, int how) override { return ::access(path, how); }
  int lstat(const char* path, struct stat* info) override { return ::lstat(path, info); }
  int stat(const char* path, struct stat* info) override { return ::stat(path, info); }
  int mkdir(const char* path, mode_t mode) override { return ::mkdir(path, mode); }
  int rmdir(const char* path) override { return ::rmdir(path); }
  int unlink(const char* path) override { return ::unlink(path); }
  int rename(const char* from, const char* to) override { return ::rename(from, to); }

  int rename_no_replace(const char* from, const char* to) override {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // These two errors can mean that the flag is not supported and lead on to the fallback.
    // Others, EEXIST among them, are the caller's answer.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link cannot replace either.
    // (Folders cannot be linked; they get EEXIST from a non-empty target
    // only, which is all such a file system offers.)
    if (::link(from, to) == 0) return ::unlink(from);
    // link gives EPERM for a folder and on a file system without hard links; other errors, such as
    // EEXIST for a taken name, go back unchanged.
    if (errno != EPERM) return -1;
    struct stat info;
    if (::lstat(to, &info) == 0) {
      errno = EEXIST;
      return -1;
    }
    return ::rename(from, to);
  }

  int lock(int fd) override {
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked;
  }

  int list_folder(const char* path, std::vector<std::string>& names) override {
    DIR* folder = ::opendir(path);
    if (folder == nullptr) return -1;
    names.clear();
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
      // readdir returns null at the end and on failure alike, and errno alone tells them apart. It
      // is cleared before each call because growing the list may have changed it.
      errno = 0;
    }
    // Kept aside because closedir may set errno itself.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
  }
};

// Constant-initialised: no guard and no start-up cost for the dialogue.
RealFileSystem g_real;

}  // namespace

FileSystem& real_file_system() { return g_real; }

}  // namespace lettercross
