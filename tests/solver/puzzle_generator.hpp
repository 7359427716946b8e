// Makes well-formed puzzles with a known solution: random digits for the
// letters, random operators, numbers that satisfy the six equations, written
// back as letters. Every operator produces a value and no divisor is 0.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"

namespace lettercross::testing {

struct GeneratedPuzzle {
  PuzzleGrid grid;
  Assignment digits{};  // the assignment the puzzle was built from
};

// left op right when that is a whole number from 0 to 9999, else -1.
inline int combine(OpCode op, int left, int right) {
  int value = -1;
  switch (op) {
    case OpCode::kMultiply:
      value = left * right;
      break;
    case OpCode::kAdd:
      value = left + right;
      break;
    case OpCode::kSubtract:
      value = left - right;
      break;
    case OpCode::kDivide:
      if (right != 0 && left % right == 0) value = left / right;
      break;
    case OpCode::kNone:
      break;
  }
  return value <= 9999 ? value : -1;
}

inline int random_number(std::mt19937& rng) {
  static constexpr int kTop[] = {10, 100, 1000, 10000};
  const int length = std::uniform_int_distribution<int>(0, 3)(rng);
  const int low = length == 0 ? 1 : kTop[length - 1];
  return std::uniform_int_distribution<int>(low, kTop[length] - 1)(rng);
}

// The grid of these number values and operators, each digit written as its
// letter; a number's first letter leads, and 0 is a number without letters.
inline GeneratedPuzzle write_as_letters(const std::array<int, 9>& n, const std::array<OpCode, 6>& op,
                                        const std::array<LetterCode, 10>& letter_of_digit) {
  GeneratedPuzzle puzzle;
  puzzle.grid.op = op;
  for (int i = 0; i < 9; ++i) {
    NumberCell& cell = puzzle.grid.number[i];
    int value = n[i];
    for (int place = 3; place >= 0; --place) {
      cell.code[place] = value > 0 ? letter_of_digit[value % 10] : kPaddingZero;
      value /= 10;
    }
    for (LetterCode code : cell.code) {
      if (code == kPaddingZero) continue;
      puzzle.grid.lead.flag[code] = 1;
      break;
    }
  }
  for (int d = 0; d < 10; ++d) {
    puzzle.digits[letter_of_digit[d]] = static_cast<std::uint8_t>(d);
  }
  return puzzle;
}

inline GeneratedPuzzle generate_puzzle(std::mt19937& rng) {
  std::array<LetterCode, 10> letter_of_digit{};
  std::iota(letter_of_digit.begin(), letter_of_digit.end(), LetterCode{0});
  std::shuffle(letter_of_digit.begin(), letter_of_digit.end(), rng);

  std::uniform_int_distribution<int> any_op(1, 4);
  std::array<int, 9> n{};
  std::array<OpCode, 6> op{};
  for (;;) {
    for (OpCode& o : op) o = static_cast<OpCode>(any_op(rng));
    n[0] = random_number(rng);
    n[1] = random_number(rng);
    n[3] = random_number(rng);
    n[4] = random_number(rng);
    n[2] = combine(op[0], n[0], n[1]);
    n[5] = combine(op[1], n[3], n[4]);
    n[6] = combine(op[3], n[0], n[3]);
    n[7] = combine(op[4], n[1], n[4]);
    if (std::min({n[2], n[5], n[6], n[7]}) < 0) continue;
    n[8] = combine(op[2], n[6], n[7]);
    if (n[8] >= 0 && n[8] == combine(op[5], n[2], n[5])) break;
  }

  return write_as_letters(n, op, letter_of_digit);
}

}  // namespace lettercross::testing
