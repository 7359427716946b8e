/*
 * Turns a puzzle's solution and its operator codes into the text to be printed.
 */
#include "publish/published_puzzle.hpp"

#include "results/answer_line.hpp"

namespace lettercross {

std::string solution_text(const PublishedPuzzle& puzzle) {
  // A -1 for the first letter stands for the whole table being unset.
  if (puzzle.solution[0] < 0) return "no solution";
  DigitTable digits;
  for (int letter = 0; letter < kLetterCount; ++letter) digits.digit[letter] = static_cast<float>(puzzle.solution[letter]);
  return answer_line(digits);
}

std::string printed_operator(char op) {
  switch (op) {
    case 'x': return "\u00d7";
    case '-': return "\u2212";
    default: return std::string(1, op);
  }
}

}  // namespace lettercross
