// The fast search for grids whose every equation produces a value: below each
// A, B, C of the outer loops, find that triple's solutions by testing columns
// of partial assignments, then report them as the nested loops would have.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/search.hpp"

namespace lettercross {

// Reports like search_assignments, for grids where scratch_result_can_matter
// is false. Holds at most one triple's solutions (7! of them) at a time.
bool search_pruned(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
