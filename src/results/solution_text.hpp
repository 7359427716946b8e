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

// "elaborated file name: ", the name and a line end.
void write_file_name_line(TextSink& sink, const std::string& file_name);
// kLetterHeader, and under it the digits of A to K, each standing under its
// letter; each line ended by a line end.
void write_letter_table(TextSink& sink, const DigitTable& digits);

// Where the grid has an empty line: the file's report and the screen's two
// grids differ only there.
struct GridSpacing {
  bool after_operators;
  bool after_underline;
};

// The grid under itself: row 1, the operator line, row 2, the underline
// and row 3 (the result row), each ended by a line end. Solved when `digits`
// is given, as laid out (padding zeros shown) otherwise.
void write_grid(TextSink& sink, const PuzzleLines& lines, const DigitTable* digits, GridSpacing spacing);

}  // namespace lettercross
