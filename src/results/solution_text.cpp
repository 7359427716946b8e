#include "results/solution_text.hpp"

namespace lettercross {

char output_char(char c, const DigitTable& digits) {
  if (c == '0') return ' ';
  const int k = letter_index(c);
  return k >= 0 ? static_cast<char>('0' + static_cast<int>(digits.digit[k])) : c;
}

std::string solved_line(const std::string& line, const DigitTable& digits) {
  std::string solved;
  for (const char c : line) solved += output_char(c, digits);
  return solved;
}

void write_operator_line(TextSink& sink, const std::string& operators, const DigitTable* digits) {
  sink.write_text("  ");
  for (const char c : operators) {
    sink.write_text(std::string(1, digits != nullptr ? output_char(c, *digits) : c));
    sink.write_text("    ");
  }
  sink.write_line_end();
}

void write_file_name_line(TextSink& sink, const std::string& file_name) {
  sink.write_text("elaborated file name: ");
  sink.write_text(file_name);
  sink.write_line_end();
}

void write_digit_row(TextSink& sink, const DigitTable& digits) {
  for (int k = 0; k < kLetterCount; ++k) write_number(sink, digits.digit[k]);
}

}  // namespace lettercross
