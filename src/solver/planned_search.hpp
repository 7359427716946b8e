// The quickest way to all solutions of a grid whose every equation produces
// a value, for callers that want only the solutions and not the loops'
// progress: the letters get their digits in the order that prunes best, with
// no regard to A, B and C, and the solutions come out in that walk's order.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"

namespace lettercross {

class SolutionVisitor {
 public:
  virtual ~SolutionVisitor() = default;
  // One solution; false ends the walk.
  virtual bool visit(const Assignment& digits) = 0;
};

// Every assignment of ten different digits (lead letters never 0) under
// which all six equations hold, each visited once. Only for grids where
// scratch_result_can_matter is false. Returns false when a visit stopped it.
bool search_planned(const PuzzleGrid& grid, SolutionVisitor& visitor);

}  // namespace lettercross
