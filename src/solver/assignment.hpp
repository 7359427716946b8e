// One digit per letter, the form in which the search keeps an assignment.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The digit of each letter, in the letter order A..K. Comparing two of them
// lexicographically is comparing their places in the nested loops, since every
// loop counts upwards and A is the outermost.
using Assignment = std::array<std::uint8_t, kLetterCount>;

// The digit table the loops would hold at this assignment; entry 10 stays 0.
DigitTable to_digit_table(const Assignment& digits);

// The first value of a letter's loop: 1 for a lead letter, else 0.
inline int start_digit(const LeadFlags& lead, int letter) {
  return lead.flag[letter];
}

}  // namespace lettercross
