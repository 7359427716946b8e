#include "puzzle/held_puzzle_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "puzzle/puzzle_reader.hpp"

namespace lettercross {
namespace {

OpenedFile open_puzzle(const std::string& file_name) {
  check_puzzle_file_name(file_name);
  return open_regular_file(file_name, O_RDONLY, fault_location::kPuzzleOpen);
}

}  // namespace

HeldPuzzleFile::HeldPuzzleFile(const std::string& file_name) : file_(open_puzzle(file_name)) {
  int locked = 0;
  do {
    locked = ::flock(file_.fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  // Only another holder refuses the run; a file system without locks
  // (ENOLCK) leaves the file unlocked, as before locks were taken.
  if (locked != 0 && errno == EWOULDBLOCK) {
    ::close(file_.fd);
    fail_file(kAccessDenied, fault_location::kPuzzleOpen, "in use by another lettercross dialogue");
  }
}

HeldPuzzleFile::~HeldPuzzleFile() { ::close(file_.fd); }

}  // namespace lettercross
