// Opening a file that must be a regular file: the puzzle file is read and
// rewritten, and neither must hang on a FIFO or touch a device put in its
// place.
#pragma once

#include <sys/types.h>

#include <string>

namespace lettercross {

struct OpenedFile {
  int fd;
  off_t size;
};

// Opens `path` with `flags` (O_NONBLOCK and O_CLOEXEC are added, so a FIFO
// cannot hold the program in open()), and refuses anything but a regular
// file. Throws FileFailure at `location`; the caller closes the descriptor.
OpenedFile open_regular_file(const std::string& path, int flags, int location);

}  // namespace lettercross
