// The records every stage of the program shares: the four puzzle lines, the
// nine numbers, the six operators, the lead flags and the digit table. Plain data only; the stages that fill them live beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "puzzle/vocabulary.hpp"

namespace lettercross {

// Row 1, the operator line, row 2, row 3 - in the order they stand in the file.
struct PuzzleLines {
  std::array<std::string, 4> line;
};

// Indexes into PuzzleLines::line.
constexpr int kRow1Line = 0;
constexpr int kOperatorLine = 1;
constexpr int kRow2Line = 2;
constexpr int kRow3Line = 3;
// The lines that hold the grid's rows, top to bottom.
constexpr std::array<int, 3> kRowLineIndexes = {kRow1Line, kRow2Line, kRow3Line};

// One number of the grid: four letter codes, thousands digit first.
struct NumberCell {
  std::array<LetterCode, 4> code{};
};

// 1 for a letter that begins at least one number: it can never be 0.
struct LeadFlags {
  std::array<std::uint8_t, kLetterCount> flag{};
};

// N1..N9 row by row; op1..op3 the row operators, op4..op6 those of the
// columns 1..3.
struct PuzzleGrid {
  std::array<NumberCell, 9> number{};
  std::array<OpCode, 6> op{};
  LeadFlags lead;
};

// The digit of each letter; entry 10 stays 0 so padding zeros add nothing.
// Digits are kept as 32-bit floats like every number the program stores.
struct DigitTable {
  std::array<float, kLetterCount + 1> digit{};
};

}  // namespace lettercross
