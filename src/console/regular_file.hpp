// Opening a file that must be a regular file: the puzzle file is read,
// rewritten and appended to, and none of these must hang on a FIFO or touch
// a device put in its place.
#pragma once

#include <sys/types.h>

#include <string>

namespace lettercross {

// Which file a name stood for when it was opened: a later open of the same
// name must find the same file, not one put in its place since.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
};

struct OpenedFile {
  int fd;
  off_t size;
  FileIdentity identity;
};

// Opens `path` with `flags` (O_NONBLOCK and O_CLOEXEC are added, so a FIFO
// cannot hold the program in open(); a file O_CREAT makes gets mode 0666
// less the umask), and refuses anything but a regular file, and with
// `expected` any file but that one. Throws FileFailure at `location`; the
// caller closes the descriptor.
OpenedFile open_regular_file(const std::string& path, int flags, int location,
                             const FileIdentity* expected = nullptr);

}  // namespace lettercross
