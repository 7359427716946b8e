// The program's file mechanics, each in one place, on the files seam
// (files/file_system.hpp). Every function takes the FileSystem to work on;
// the program passes real_file_system(), the tests a MemoryFileSystem.
//
// Failures come back as the errno that caused them (0 for none), so each
// caller words them its own way: the dialogue as its error codes, the
// author modes as the system's words.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.hpp"

namespace lettercross {

// Writes all of `bytes` to `fd`, going on after a signal (EINTR) and after a
// write that took only part: a write that takes nothing more means the disk
// is full (ENOSPC). Async-signal-safe on the real file system.
int write_all(FileSystem& files, int fd, std::string_view bytes);

// One positioned write, tried again after a signal: the count written, or
// -1 with errno.
ssize_t write_once_at(FileSystem& files, int fd, std::string_view bytes, off_t offset);

// One read of at most `size` bytes, tried again after a signal: the count
// (0 at the end), or -1 with errno.
ssize_t read_some(FileSystem& files, int fd, char* buffer, std::size_t size);

// Appends what `fd` holds from where it stands to `text`, to its end or
// until `text` holds `limit` bytes; `*cut` (when given) says the limit
// stopped it. 0 or the errno of the failed read.
int read_all(FileSystem& files, int fd, std::string& text, std::size_t limit = static_cast<std::size_t>(-1),
             bool* cut = nullptr);

// The first `length` bytes of the file (fewer when it is shorter), read at
// offset 0 whatever the descriptor's position. 0 or the errno.
int read_start(FileSystem& files, int fd, std::size_t length, std::string& bytes);

// The whole file `path` (regular files only: anything else is EINVAL), up
// to `limit` bytes (EFBIG past it). 0 or the errno.
int read_file(FileSystem& files, const std::string& path, std::string& text,
              std::size_t limit = static_cast<std::size_t>(-1));

// Makes the folder and the missing ones above it, as mkdir -p: a trailing
// slash, "." and doubled slashes name the same folders; folders made by
// another process meanwhile are taken as they are. Appends each folder it
// made to `made` (when given), outermost first. 0 or the errno (ENOTDIR
// when the path, or a part of it, is no folder).
int make_folders(FileSystem& files, const std::string& folder, mode_t mode,
                 std::vector<std::string>* made = nullptr);

// Whether `path` names anything (a dangling symbolic link too).
bool path_exists(FileSystem& files, const std::string& path);

// The folder a path lies in ("." for a bare name) and its last part, with
// trailing slashes and "." parts taken off: ("a/b", "c") for "a/b/c/".
std::string parent_folder(const std::string& path);
std::string last_part(const std::string& path);
// `name` in `folder`.
std::string path_in(const std::string& folder, const std::string& name);

// Makes what is done in a folder (a new name, a name taken away) last
// through a power cut: fsync of the folder. 0 or the errno.
int sync_folder(FileSystem& files, const std::string& folder);

// Replaces (or makes) the file `path` with `bytes` so that it holds the old
// content or the new, whole, at every instant and after a power cut: the
// bytes go to a new temporary of its own beside `path` (`path` + "." + six
// letters or digits, made with `mode`, never through a symbolic link, so
// that two writers or a temporary left by a killed run cannot meet), which
// is synced, renamed over `path`, and the folder synced. On failure the
// temporary is removed and `path` is untouched. 0 or the errno.
// How many letters or digits follow the dot of such a temporary's name, so
// that a later run can know one left by a killed writer.
constexpr std::size_t kTemporarySigns = 6;
int replace_atomically(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode);

// New files in one folder, taken back whole unless kept (write and adopt
// may be called on several threads at once): what the run
// created - files, and the folders make_folders made for them - is removed
// again by undo() or when the object goes without keep().
class NewFiles {
 public:
  NewFiles(FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}
  ~NewFiles();
  NewFiles(const NewFiles&) = delete;
  NewFiles& operator=(const NewFiles&) = delete;

  const std::string& folder() const { return folder_; }
  std::string path(const std::string& name) const { return path_in(folder_, name); }

  // Makes the folder (and those above it) when missing, and checks that
  // files can be made in it. 0 or the errno (ENOTDIR, EACCES, ...).
  int open(mode_t mode = 0777);
  // Writes a new file `name`, never replacing one (EEXIST). A file that
  // could not be written whole is removed at once. 0 or the errno.
  int write(const std::string& name, std::string_view bytes, mode_t mode = 0666);
  // Notes a file made otherwise (moved in) as this run's.
  void adopt(const std::string& name);

  void keep() { kept_ = true; }
  void undo();

 private:
  FileSystem& files_;
  std::string folder_;
  std::vector<std::string> made_folders_;
  std::mutex mutex_;
  std::vector<std::string> made_files_;
  bool kept_ = false;
};

}  // namespace lettercross
