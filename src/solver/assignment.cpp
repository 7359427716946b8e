/*
 * Turns the search's compact digits into the table form that solution events carry.
 */
#include "solver/assignment.hpp"

namespace lettercross {

DigitTable to_digit_table(const Assignment& digits) {
  DigitTable table;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    table.digit[letter] = digits[letter];
  }
  return table;
}

}  // namespace lettercross
