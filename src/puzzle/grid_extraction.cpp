/*
 * Turns the laid-out lines into the grid by position alone. number_text finds the characters of a
 * number, and both the lead letters and the letter codes are built from it, while the operators
 * are picked straight from fixed columns. Places beyond the end of a short line read as empty or
 * '\0'.
 */
#include "puzzle/grid_extraction.hpp"

namespace lettercross {
namespace {


}  // namespace

std::string number_text(const PuzzleLines& lines, int number) {
  // A row holds three numbers with one character between them. Number 6 gives (6 - 1) / 3 = 1, the
  // second row, and start 2 * 5 = 10.
  const std::string& line = lines.line[kRowLineIndexes[(number - 1) / 3]];
  const std::size_t start = static_cast<std::size_t>((number - 1) % 3) * (kNumberWidth + 1);
  return start < line.size() ? line.substr(start, kNumberWidth) : "";
}

LeadLetters extract_lead_letters(const PuzzleLines& lines) {
  LeadLetters leads;
  for (int number = 1; number <= 9; ++number) {
    for (const char c : number_text(lines, number)) {
      if (c != '0') {
        leads[number - 1] = std::string(1, c);
        break;
      }
    }
  }
  return leads;
}

LeadFlags lead_flags(const LeadLetters& leads) {
  LeadFlags flags;
  for (const std::string& lead : leads) {
    if (lead.empty()) continue;
    // A lead that is no letter has a negative index and must not reach the array.
    if (const int index = letter_index(lead[0]); index >= 0) flags.flag[index] = 1;
  }
  return flags;
}

PuzzleGrid extract_grid(const PuzzleLines& lines) {
  PuzzleGrid grid;
  grid.lead = lead_flags(extract_lead_letters(lines));
  grid.op = extract_operators(lines);
  grid.number = extract_numbers(lines);
  return grid;
}

std::array<OpCode, 6> extract_operators(const PuzzleLines& lines) {
  const auto at = [](const std::string& line, std::size_t index) {
    return index < line.size() ? line[index] : '\0';
  };
  const std::string& operators = lines.line[kOperatorLine];
  return {op_code(at(lines.line[kRow1Line], kNumberWidth)), op_code(at(lines.line[kRow2Line], kNumberWidth)),
          op_code(at(lines.line[kRow3Line], kNumberWidth)), op_code(at(operators, 0)),
          op_code(at(operators, 1)),              op_code(at(operators, 2))};
}

LetterCode letter_code(char c, LetterCode& previous) {
  if (c == '0') {
    previous = kPaddingZero;
  } else if (const int index = letter_index(c); index >= 0) {
    previous = static_cast<LetterCode>(index);
  }
  return previous;
}

std::array<NumberCell, 9> extract_numbers(const PuzzleLines& lines) {
  std::array<NumberCell, 9> numbers{};
  // Carried across all nine numbers, so they must be read in order: a missing place in number 4
  // can repeat the last code of number 3.
  LetterCode previous = 0;
  for (int number = 1; number <= 9; ++number) {
    const std::string text = number_text(lines, number);
    for (std::size_t place = 0; place < kNumberWidth; ++place) {
      numbers[number - 1].code[place] = letter_code(place < text.size() ? text[place] : '\0', previous);
    }
  }
  return numbers;
}

}  // namespace lettercross
