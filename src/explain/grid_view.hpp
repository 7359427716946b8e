// The grid as a person reads it: six equations in reading order (rows, then
// columns), each with its numbers as written and as the whole-number relation
// p + q = s or p x q = s the rules compute with.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/relation.hpp"

namespace lettercross {

struct NumberView {
  std::array<LetterCode, 4> code{};  // thousands first; kPaddingZero adds 0
  int length = 0;                    // places from the first letter; 0 when it holds none
  std::string text;                  // "HEA", without the padding on its left
};

struct EquationView {
  std::string name;   // "Row 1", "Column 2"
  std::string label;  // "Row 1: HEA x BG = DHJE"
  OpCode op = OpCode::kNone;
  // As written: left op right = result (indexes of N1..N9).
  int left = 0;
  int right = 0;
  int result = 0;
  // As computed: p + q = s or p x q = s (a difference or a quotient turned round).
  Relation relation{};
};

struct GridView {
  std::array<NumberView, 9> number;
  std::array<EquationView, 6> equation;  // Row 1..3, Column 1..3
  LeadFlags lead;
};

// "Row 1" for 0 ... "Column 3" for 5: the equations in reading order.
const char* equation_name(int equation);

// Builds the view of a grid whose six operators all produce a value (see
// scratch_result_can_matter); `lines` are the laid-out lines it came from.
GridView view_grid(const PuzzleGrid& grid, const PuzzleLines& lines);

// The value of the last `places` places of a number (all of it for 4), with
// `digit` giving each letter code's digit (entry kPaddingZero is 0).
inline int tail_value(const NumberView& number, const std::array<int, kLetterCount + 1>& digit, int places) {
  int value = 0;
  for (int i = 4 - places; i < 4; ++i) value = 10 * value + digit[number.code[i]];
  return value;
}

// Whether equation `equation` holds with these digits.
bool equation_holds(const GridView& view, int equation, const std::array<int, kLetterCount + 1>& digit);

// The last `places` places of a number as written: "EA" for the last two of HEA.
std::string tail_text(const NumberView& number, int places);

// The distinct letters in the last `places` places of the relation's numbers.
std::vector<int> tail_letters(const GridView& view, const Relation& relation, int places);

}  // namespace lettercross
