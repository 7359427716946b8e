// Whether the scratch result carried between equation checks can change what
// a check decides, which decides how the grid has to be searched.
#pragma once

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// True when some equation can produce no value for an assignment the search
// tests: its operator code is none of the four, or it divides by a number
// that can be 0. Only then is an equation compared with a value left behind
// by another one; otherwise each equation compares its own computed value.
bool scratch_result_can_matter(const PuzzleGrid& grid);

}  // namespace lettercross
