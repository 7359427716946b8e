// The bytes are the content of a puzzle file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle_input_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lettercross::puzzle_input_fuzz::check_puzzle_input(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
