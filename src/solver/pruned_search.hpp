// The fast search for grids whose every equation produces a value: find the
// whole solution set by testing columns of partial assignments, then report it
// as the nested loops would have.
#pragma once

#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"
#include "solver/search.hpp"

namespace lettercross {

// Every assignment of ten different digits, lead letters not 0, under which
// all six equations hold; in loop order. Only for grids where
// scratch_result_can_matter is false.
std::vector<Assignment> find_solutions(const PuzzleGrid& grid);

// Reports like search_assignments, for the same grids as find_solutions.
bool search_pruned(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
