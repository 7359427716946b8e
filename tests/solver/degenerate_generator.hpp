// Makes grids where the scratch result can matter: some equations have no
// operator or divide by a number without letters, so they compute no value.
// A check that reaches such an equation compares the result number of the
// equation before it, so the grid is built to hold that way for its random
// digits; row 1 without a value gets the result 0, the scratch result's value
// when the search starts. Whether the loops' carried result lets that
// assignment through is for the search to find.
#pragma once

#include <array>
#include <numeric>
#include <random>

#include "solver/equation_check.hpp"
#include "solver/puzzle_generator.hpp"

namespace lettercross::testing {

// 0 about one time in five, which makes a divisor without letters.
inline int random_number_or_zero(std::mt19937& rng) {
  return std::uniform_int_distribution<int>(0, 4)(rng) == 0 ? 0 : random_number(rng);
}

inline PuzzleGrid generate_degenerate_grid(std::mt19937& rng) {
  std::array<LetterCode, 10> letter_of_digit{};
  std::iota(letter_of_digit.begin(), letter_of_digit.end(), LetterCode{0});
  std::shuffle(letter_of_digit.begin(), letter_of_digit.end(), rng);

  // No operator one time in four, else one of the four.
  std::uniform_int_distribution<int> any_op(0, 15);
  const auto draw_op = [&] {
    const int draw = any_op(rng);
    return draw < 4 ? OpCode::kNone : static_cast<OpCode>(1 + draw % 4);
  };
  std::array<int, 9> n{};
  std::array<OpCode, 6> op{};
  // The value equation i leaves for the numbers: its own, or the result of
  // the equation before it when it computes none (-1: not a whole number of
  // four places).
  const auto computes = [&](int i) {
    const OpCode code = op[kEquations[i].op];
    return code != OpCode::kNone && !(code == OpCode::kDivide && n[kEquations[i].right] == 0);
  };
  const auto result_of = [&](int i) {
    const Equation& eq = kEquations[i];
    if (computes(i)) return combine(op[eq.op], n[eq.left], n[eq.right]);
    return i == 0 ? 0 : n[kEquations[i - 1].result];
  };
  for (;;) {
    for (OpCode& o : op) o = draw_op();
    n[0] = random_number_or_zero(rng);
    n[1] = random_number_or_zero(rng);
    n[3] = random_number_or_zero(rng);
    n[4] = random_number_or_zero(rng);
    // Row 1, row 2 and column 3 fix N3, N6 and N9; columns 1 and 2 then fix
    // N7 and N8, and row 3 must agree.
    bool whole = true;
    for (int i : {0, 1, 2, 4, 5}) {
      n[kEquations[i].result] = result_of(i);
      whole = whole && n[kEquations[i].result] >= 0;
    }
    if (!whole) continue;
    const int row3 = result_of(3);
    bool degenerate = false;
    for (int i = 0; i < 6; ++i) degenerate = degenerate || !computes(i);
    if (degenerate && row3 == n[8]) break;
  }
  PuzzleGrid grid = write_as_letters(n, op, letter_of_digit).grid;
  // Every other time row 1 computes no value, its 0 is written as the letter
  // of 0, leading no number, so that N3 has a letter and can still equal
  // the scratch result - 0 at the start, other values later.
  if (!computes(0) && std::uniform_int_distribution<int>(0, 1)(rng) == 1) {
    grid.number[kEquations[0].result].code[kNumberWidth - 1] = letter_of_digit[0];
  }
  return grid;
}

}  // namespace lettercross::testing
