// The puzzle's vocabulary in one place: the ten letters and their codes, the
// operator characters and their codes, and how wide a number is. Everything
// that turns a character into a letter or an operator asks here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lettercross {

// A letter's place in the order A B C D E F G H J K (there is no I); 10 names
// the padding zero "0" that fills a number on the left.
using LetterCode = std::uint8_t;
constexpr LetterCode kPaddingZero = 10;
constexpr int kLetterCount = 10;
constexpr std::array<char, kLetterCount> kLetters = {'A', 'B', 'C', 'D', 'E',
                                                     'F', 'G', 'H', 'J', 'K'};

// The letter code of an upper-case puzzle letter, or -1 for any other char.
constexpr int letter_index(char c) {
  for (int k = 0; k < kLetterCount; ++k) {
    if (kLetters[k] == c) return k;
  }
  return -1;
}

// The lower-case key that names letter k in the dialogue's letter queries.
constexpr char letter_key(int k) { return static_cast<char>(kLetters[k] - 'A' + 'a'); }

// A number has at most this many places; the laid-out row gives each number
// exactly this many columns, and its operator or "=" the one after them.
constexpr std::size_t kNumberWidth = 4;

enum class OpCode : std::uint8_t {
  kNone = 0,  // any other character: the equation computes no new value
  kMultiply = 1,
  kAdd = 2,
  kSubtract = 3,
  kDivide = 4,
};

constexpr OpCode op_code(char c) {
  switch (c) {
    case 'x': return OpCode::kMultiply;
    case '+': return OpCode::kAdd;
    case '-': return OpCode::kSubtract;
    case ':': return OpCode::kDivide;
    default: return OpCode::kNone;
  }
}

// The character that writes an operator in a puzzle line; '?' for none.
constexpr char op_char(OpCode op) {
  switch (op) {
    case OpCode::kMultiply: return 'x';
    case OpCode::kAdd: return '+';
    case OpCode::kSubtract: return '-';
    case OpCode::kDivide: return ':';
    case OpCode::kNone: break;
  }
  return '?';
}

// The characters that split a row into its numbers: the four operators and "=".
constexpr bool is_operator_char(char c) {
  return c == '+' || c == '-' || c == 'x' || c == ':' || c == '=';
}

}  // namespace lettercross
