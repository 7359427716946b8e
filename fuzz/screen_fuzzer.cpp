// The bytes are a script of screen steps on a terminal of any size, resized
// along the way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lettercross::screen_fuzz::check_screen_steps(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
