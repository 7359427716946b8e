#include "puzzle/row_layout.hpp"

#include "puzzle/puzzle_rejection.hpp"

namespace lettercross {
namespace {

std::string padded_number(const std::string& number) {
  return std::string(kNumberWidth - number.size(), '0') + number;
}

}  // namespace

std::optional<std::string> lay_out_row(const std::string& line) {
  // Split at the operator characters: a row has exactly two, the second "=".
  std::string numbers[3];
  char operators[2] = {0, 0};
  int found = 0;
  for (const char c : line) {
    if (!is_operator_char(c)) {
      numbers[found] += c;
      if (numbers[found].size() > kNumberWidth) return std::nullopt;
      continue;
    }
    if (found == 2) return std::nullopt;
    operators[found++] = c;
  }
  // A number may be empty: a number of zeros only, which the rewritten file
  // holds as spaces, reads back that way and is the number 0 again.
  if (found != 2 || operators[1] != '=') return std::nullopt;
  return padded_number(numbers[0]) + operators[0] + padded_number(numbers[1]) + '=' +
         padded_number(numbers[2]);
}

void lay_out_rows(PuzzleLines& lines) {
  for (const int index : kRowLineIndexes) {
    std::optional<std::string> laid_out = lay_out_row(lines.line[index]);
    if (!laid_out) {
      throw PuzzleRejection{index + 1, lines.line[index], "is not a row that can be laid out"};
    }
    lines.line[index] = *laid_out;
  }
}

}  // namespace lettercross
