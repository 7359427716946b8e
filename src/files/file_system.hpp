// The files seam, as ninja's disk interface: the few system calls that every
// file the program reads or writes goes through. The real one calls the
// kernel; MemoryFileSystem (files/memory_file_system.hpp) keeps files in
// memory and fails any call on cue, so that a full disk, a signal, a denied
// folder or a short write is a table test instead of a real disk's fault.
//
// The helpers on top of it (files/files.hpp) hold the program's file
// mechanics: writing all of a text, reading all of a file, making folders,
// replacing a file atomically, and new files in a folder taken back whole.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace lettercross {

class FileSystem {
 public:
  // Each as the system call of its name: -1 (a negative count) with errno
  // set when it fails. open takes O_CLOEXEC and the other flags as given.
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual int close(int fd) = 0;
  virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual ssize_t pread(int fd, void* buffer, std::size_t size, off_t offset) = 0;
  virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) = 0;
  virtual int fsync(int fd) = 0;
  virtual int access(const char* path, int how) = 0;
  virtual int lstat(const char* path, struct stat* info) = 0;
  virtual int stat(const char* path, struct stat* info) = 0;
  virtual int mkdir(const char* path, mode_t mode) = 0;
  virtual int rmdir(const char* path) = 0;
  virtual int unlink(const char* path) = 0;
  // Never replaces what `to` names: fails with EEXIST instead.
  virtual int rename_no_replace(const char* from, const char* to) = 0;
  // Replaces a file `to` names, as rename(2) does.
  virtual int rename(const char* from, const char* to) = 0;
  // An exclusive lock on the open file that no other holder has, without
  // waiting: EWOULDBLOCK when another process holds it. Released at close.
  virtual int lock(int fd) = 0;
  // The names in a folder, "." and ".." left out, in no particular order.
  virtual int list_folder(const char* path, std::vector<std::string>& names) = 0;

 protected:
  // Never deleted through the interface: the real one lives as long as the
  // program, and a fake as long as its test.
  ~FileSystem() = default;
};

// The kernel's file system. Its calls are async-signal-safe, save
// list_folder.
FileSystem& real_file_system();

}  // namespace lettercross
