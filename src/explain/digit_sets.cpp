/*
 * Writes a digit set as text, digits rising with commas between; an empty set gives an empty
 * string.
 */
#include "explain/digit_sets.hpp"

namespace lettercross {

std::string digit_list(DigitSet set) {
  std::string list;
  for (int digit = 0; digit < 10; ++digit) {
    if ((set & digit_bit(digit)) == 0) continue;
    if (!list.empty()) list += ", ";
    list += static_cast<char>('0' + digit);
  }
  return list;
}

}  // namespace lettercross
