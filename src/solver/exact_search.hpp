// The search that reproduces the nested loops step by step: every assignment
// of ten different digits whose check can hold or change the scratch result
// is tested with the full equation check, in loop order, with one scratch
// result carried through the whole run.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/search.hpp"

namespace lettercross {

// Reports like search_assignments for any grid. Needed whenever an equation
// of the grid can produce no value, because the outcome of a check then
// depends on the checks before it.
bool search_exact(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
