/*
 * Turns numbers and a choice of letters into the same puzzle three ways: cells for the search,
 * typed lines and the solution. letter_puzzle fills them all from one letter_of_digit, so they
 * agree.
 */
#include "generate/lettered_puzzle.hpp"

namespace lettercross {
namespace {

// Digits come off lowest first, so each letter goes in front. The number must be at least 1: zero
// gives an empty word, which has no front() for the lead flag.
std::string number_word(int number, const LetterOfDigit& letter_of_digit) {
  std::string word;
  for (; number > 0; number /= 10) word.insert(word.begin(), kLetters[letter_of_digit[number % 10]]);
  return word;
}

// Thousands first, the places in front of a short number padding zeros.
NumberCell number_cell(int number, const LetterOfDigit& letter_of_digit) {
  NumberCell cell;
  for (int place = 3; place >= 0; --place, number /= 10) {
    // 47 gives two padding zeros, then the letters of 4 and 7.
    cell.code[place] = number > 0 ? letter_of_digit[number % 10] : kPaddingZero;
  }
  return cell;
}

}  // namespace

GeneratedPuzzle letter_puzzle(const GridOperators& ops, const GridNumbers& numbers,
                              const LetterOfDigit& letter_of_digit) {
  GeneratedPuzzle puzzle;
  puzzle.ops = ops;
  puzzle.numbers = numbers;
  puzzle.letter_of_digit = letter_of_digit;
  puzzle.grid.op = ops;
  for (int i = 0; i < 9; ++i) {
    puzzle.grid.number[i] = number_cell(numbers[i], letter_of_digit);
    const std::string word = number_word(numbers[i], letter_of_digit);
    puzzle.grid.lead.flag[letter_index(word.front())] = 1;
  }
  for (int row = 0; row < 3; ++row) {
    const auto word = [&](int column) { return number_word(numbers[3 * row + column], letter_of_digit); };
    puzzle.typed.line[kRowLineIndexes[row]] =
        word(0) + " " + op_char(ops[row]) + " " + word(1) + " = " + word(2);
  }
  puzzle.typed.line[kOperatorLine] =
      std::string(1, op_char(ops[3])) + "   " + op_char(ops[4]) + "   " + op_char(ops[5]);
  for (int digit = 0; digit < kLetterCount; ++digit) {
    // The inverse of letter_of_digit, whose letters must all differ, or a later digit would
    // overwrite an earlier one.
    puzzle.solution.digit[letter_of_digit[digit]] = static_cast<float>(digit);
  }
  return puzzle;
}

std::string puzzle_text(const GeneratedPuzzle& puzzle) {
  std::string text;
  for (const std::string& line : puzzle.typed.line) text += line + "\r\n";
  return text;
}

}  // namespace lettercross
