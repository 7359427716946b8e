// The search of grids where scratch_result_can_matter: it reports exactly
// what the nested loops with their one carried scratch result report, but
// skips the assignments whose check cannot hold or change that result.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/search.hpp"

namespace lettercross {

// Reports like search_assignments, for any grid.
bool search_scratch_grid(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
