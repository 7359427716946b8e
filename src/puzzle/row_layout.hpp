// Lays the three rows out in fixed columns: each number right-aligned in four
// places, filled on the left with "0" - 0HEAx00BG=DHJE.
#pragma once

#include <optional>
#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

constexpr std::size_t kLaidOutRowLength = 14;

// The 14-column form of a row that reads number, operator, number, "=",
// number (each number at most 4 characters, none of them an operator
// character; an empty one is all padding); nothing for any other row.
std::optional<std::string> lay_out_row(const std::string& line);

// Lays out rows 1, 2 and 3 in place. Throws PuzzleRejection for the first
// row that has no layout.
void lay_out_rows(PuzzleLines& lines);

}  // namespace lettercross
