// A solution on one line, letter and digit: "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4".
// The form puzzle authors and scripts read, wherever the program prints one.
#pragma once

#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

std::string answer_line(const DigitTable& digits);

}  // namespace lettercross
