// The bytes are the content of a puzzle file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle_input_harness.hpp"

// Every run writes and reads the puzzle file a few times; on a memory file
// system that is several times faster than on disk. A TMPDIR that is set
// already is left as it is.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) {
    ::setenv("TMPDIR", "/dev/shm", 0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lettercross::puzzle_input_fuzz::check_puzzle_input(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
