// The example puzzle's one solution: A5 B1 C7 D3 E0 F9 G6 H2 J8 K4.
#pragma once

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

inline DigitTable example_solution_digits() {
  return DigitTable{{5, 1, 7, 3, 0, 9, 6, 2, 8, 4, 0}};
}

}  // namespace lettercross
