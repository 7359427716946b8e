// The bytes pick options from the table and the words around them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "command_line_harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lettercross::command_line_fuzz::check_command_line(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
