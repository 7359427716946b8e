/*
 * Joins each letter to its digit character, which needs whole digits from 0 to 9 in the table.
 */
#include "results/answer_line.hpp"

namespace lettercross {

std::string answer_line(const DigitTable& digits) {
  std::string line;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (letter > 0) line += ' ';
    line += kLetters[letter];
    line += static_cast<char>('0' + static_cast<int>(digits.digit[letter]));
  }
  return line;
}

}  // namespace lettercross
