// A file system in memory behind the files seam, for tests: folders and
// files, a disk that holds only so many bytes, folders that refuse new
// entries, and faults injected at the Nth call of a kind - an errno, or a
// write that takes only part of its bytes - as strace's fault injection
// does on a real disk. Every call is logged, as strace would show it.
// Safe to use from several threads.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/file_system.hpp"

namespace lettercross {

class MemoryFileSystem final : public FileSystem {
 public:
  // A fault at the calls named `call` ("write", "open", "mkdir", ... as the
  // FileSystem names them) whose path (for calls on a descriptor, the path
  // it was opened with) holds `path_part`: the `nth` such call (1 for the
  // first) and the `times` - 1 after it fail with `error`, or, when
  // `error` is 0, a read or write takes at most `most_bytes` bytes.
  struct Fault {
    std::string call;
    int error = 0;
    int nth = 1;
    int times = 1;
    std::string path_part;
    std::size_t most_bytes = 0;
  };

  MemoryFileSystem();
  ~MemoryFileSystem();

  void add_fault(const Fault& fault);
  // The disk holds at most this many bytes of file content in all; a write
  // past it takes what fits, and the next finds no room (ENOSPC).
  void set_capacity(std::size_t bytes);
  // A folder in which no entry can be made or removed (EACCES).
  void set_read_only(const std::string& folder, bool read_only = true);

  void add_folder(const std::string& path);
  void add_file(const std::string& path, const std::string& content);
  // The file's content; nothing when there is no file of that name.
  std::optional<std::string> file(const std::string& path) const;
  bool is_folder(const std::string& path) const;
  // Every path, folders and files, in name order ("/" left out).
  std::vector<std::string> paths() const;
  // Each call made, as "open /d/f" or "write /d/f 12" (failures end with
  // " = -1 ENOSPC" and the like), in order.
  std::vector<std::string> calls() const;
  // How many descriptors are open.
  std::size_t open_descriptors() const;

  int open(const char* path, int flags, mode_t mode) override;
  int close(int fd) override;
  ssize_t read(int fd, void* buffer, std::size_t size) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset) override;
  ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override;
  int fsync(int fd) override;
  int access(const char* path, int how) override;
  int lstat(const char* path, struct stat* info) override;
  int stat(const char* path, struct stat* info) override;
  int mkdir(const char* path, mode_t mode) override;
  int rmdir(const char* path) override;
  int unlink(const char* path) override;
  int rename_no_replace(const char* from, const char* to) override;
  int rename(const char* from, const char* to) override;
  int lock(int fd) override;
  int list_folder(const char* path, std::vector<std::string>& names) override;

 private:
  struct Node {
    bool folder = false;
    std::string content;
    mode_t mode = 0644;
    bool read_only = false;
  };
  struct OpenFile {
    std::string path;
    int flags = 0;
    off_t offset = 0;
  };
  struct ActiveFault {
    Fault fault;
    int seen = 0;
  };

  static std::string normal(const std::string& path);
  static std::string parent_of(const std::string& path);
  // The fault for this call now, if any (counts the call).
  const Fault* fault_for(const std::string& call, const std::string& path);
  int fail(const std::string& entry, int error);
  std::size_t used() const;
  bool has_children(const std::string& folder) const;
  int check_new_entry(const std::string& path);
  ssize_t write_at(int fd, const void* data, std::size_t size, std::optional<off_t> offset, const char* call);
  ssize_t read_at(int fd, void* buffer, std::size_t size, std::optional<off_t> offset, const char* call);
  int rename_locked(const char* from, const char* to, bool replace, const char* call);

  mutable std::mutex mutex_;
  std::map<std::string, Node> nodes_;
  std::map<int, OpenFile> open_;
  std::map<std::string, int> locks_;
  std::vector<ActiveFault> faults_;
  std::vector<std::string> calls_;
  std::size_t capacity_ = static_cast<std::size_t>(-1);
  int next_fd_ = 100;
};

}  // namespace lettercross
