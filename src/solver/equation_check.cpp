/*
 * Computes the nine numbers from a digit table, then tests them with the caller's scratch result.
 */
#include "solver/equation_check.hpp"

namespace lettercross {

float number_value(const NumberCell& cell, const DigitTable& digits) {
  const auto& c = cell.code;
  // Code 10 reads the entry that stays 0, so that place adds nothing.
  return 1000.0f * digits.digit[c[0]] + 100.0f * digits.digit[c[1]] +
         10.0f * digits.digit[c[2]] + digits.digit[c[3]];
}

bool check_equations(const PuzzleGrid& grid, const DigitTable& digits,
                     ScratchResult& scratch) {
  NumberValues values{};
  for (int i = 0; i < 9; ++i) values[i] = number_value(grid.number[i], digits);
  return check_number_values(grid, values, scratch);
}

}  // namespace lettercross
