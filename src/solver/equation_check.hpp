// The test of one complete digit assignment against the six equations of the
// grid, with the scratch result that carries over from one test to the next.
#pragma once

#include <array>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The value the last operator application produced. An operator that
// produces nothing (code 0, or a division by 0) leaves it as it was, so an
// equation of that kind is compared with whatever an earlier equation - of
// this check or of an earlier one - left behind. Whoever runs checks owns one
// and keeps it for the whole run; it starts at 0.
struct ScratchResult {
  float value = 0.0f;
};

// One equation of the grid: left and right operand and the result, as indexes
// of N1..N9 (0..8), and the index of its operator in op1..op6 (0..5).
struct Equation {
  int left;
  int right;
  int result;
  int op;
};

// The six equations in the order they are tested. The order matters: it
// decides which value an equation without a computed result is compared with.
constexpr std::array<Equation, 6> kEquations = {{
    {0, 1, 2, 0},  // row 1:    N1 op1 N2 = N3
    {3, 4, 5, 1},  // row 2:    N4 op2 N5 = N6
    {2, 5, 8, 5},  // column 3: N3 op6 N6 = N9
    {6, 7, 8, 2},  // row 3:    N7 op3 N8 = N9
    {0, 3, 6, 3},  // column 1: N1 op4 N4 = N7
    {1, 4, 7, 4},  // column 2: N2 op5 N5 = N8
}};

// The values of N1..N9 for one assignment.
using NumberValues = std::array<float, 9>;

// 1000, 100, 10 and 1 times the digits of the cell's four codes.
float number_value(const NumberCell& cell, const DigitTable& digits);

// Stores left op right in `scratch`; code 0 (or any unknown code) and a
// division by 0 leave it unchanged. Float arithmetic rounds each outcome to
// the nearest float, which is what computing it exactly and storing it as a
// 32-bit value gives.
inline void apply_op(OpCode op, float left, float right,
                     ScratchResult& scratch) {
  switch (op) {
    case OpCode::kMultiply:
      scratch.value = left * right;
      return;
    case OpCode::kAdd:
      scratch.value = left + right;
      return;
    case OpCode::kSubtract:
      scratch.value = left - right;
      return;
    case OpCode::kDivide:
      if (right != 0.0f) scratch.value = left / right;
      return;
    case OpCode::kNone:
      return;
  }
}

// True when all six equations hold for these number values; stops at the
// first that fails. Reads and updates `scratch`. Inline because the search
// runs it for up to 10! assignments.
inline bool check_number_values(const PuzzleGrid& grid,
                                const NumberValues& values,
                                ScratchResult& scratch) {
  for (const Equation& eq : kEquations) {
    apply_op(grid.op[eq.op], values[eq.left], values[eq.right], scratch);
    if (scratch.value != values[eq.result]) return false;
  }
  return true;
}

// The same for the numbers the digit table gives the grid.
bool check_equations(const PuzzleGrid& grid, const DigitTable& digits,
                     ScratchResult& scratch);

}  // namespace lettercross
