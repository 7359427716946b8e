#include "console/escape_sequences.hpp"

namespace lettercross {

std::string cursor_address_sequence(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace lettercross
