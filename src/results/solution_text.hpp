// The pieces of text that show a solution, shared by the report in the
// puzzle file and the full display on the screen.
#pragma once

#include <string>

#include "console/text_sink.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

constexpr const char* kUnderline = "______________";
constexpr const char* kLetterHeader = " a  b  c  d  e  f  g  h  j  k";

// A padding "0" becomes a space, a letter its digit, anything else stays.
char output_char(char c, const DigitTable& digits);
// A laid-out row with every character passed through output_char.
std::string solved_line(const std::string& line, const DigitTable& digits);

// Two spaces, then each operator followed by four spaces - as solved text
// when `digits` is given, as it stands otherwise - and a line end.
void write_operator_line(TextSink& sink, const std::string& operators, const DigitTable* digits);
// "elaborated file name: ", the name and a line end.
void write_file_name_line(TextSink& sink, const std::string& file_name);
// The digits of A to K, each standing under its letter in kLetterHeader.
void write_digit_row(TextSink& sink, const DigitTable& digits);

}  // namespace lettercross
