// The bytes are the keys a terminal sends while the program asks for the
// puzzle file's name, and after it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "key_input_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lettercross::key_input_fuzz::check_key_input(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
