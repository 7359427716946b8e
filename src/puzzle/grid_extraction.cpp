#include "puzzle/grid_extraction.hpp"

#include "console/text_sink.hpp"

namespace lettercross {
namespace {

constexpr std::array<int, 3> kRowLines = {kRow1Line, kRow2Line, kRow3Line};

}  // namespace

std::string number_text(const PuzzleLines& lines, int number) {
  const std::string& line = lines.line[kRowLines[(number - 1) / 3]];
  const std::size_t start = static_cast<std::size_t>((number - 1) % 3) * (kNumberWidth + 1);
  return start < line.size() ? line.substr(start, kNumberWidth) : "";
}

LeadFlags extract_lead_letters(const PuzzleLines& lines, Screen& screen) {
  LeadFlags flags;
  for (int number = 1; number <= 9; ++number) {
    std::string lead;
    for (const char c : number_text(lines, number)) {
      if (c != '0') {
        lead = std::string(1, c);
        break;
      }
    }
    write_number(screen, number);
    screen.next_print_zone();
    screen.write_text(lead);
    screen.write_line_end();
    if (!lead.empty()) {
      if (const int index = letter_index(lead[0]); index >= 0) flags.flag[index] = 1;
    }
  }
  return flags;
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
