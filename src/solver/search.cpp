#include "solver/search.hpp"

#include "solver/pruned_search.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/scratch_search.hpp"

namespace lettercross {

// Walking the ten loops literally means 10^10 steps. Two shortcuts keep every
// report and its place:
//
// - Only assignments of ten different digits ever reach the check, so both
//   searches skip, at each loop, the digits its outer loops already hold. The
//   d_loop_done events do not depend on what lies below C and are emitted for
//   every A, B, C triple without searching under a repeated digit.
//
// - The scratch result carries over only through an equation that produces
//   no value; every other equation overwrites it before comparing. When the
//   grid has no equation of that kind, a check's outcome depends on its own
//   assignment alone, and it holds exactly when all six equations hold as
//   sums and products of whole numbers (see grid_relations). The set of
//   solutions is then the same whatever order assignments are tried in. So
//   the pruned search, at each triple A, B, C = a, b, c of the outer loops,
//   finds the triple's solutions by testing columns of partial assignments of
//   the other seven letters, sorts them into loop order and reports them,
//   then d_loop_done(a, b, c): the place the loops give them, since every
//   assignment under that triple comes after the previous triple's progress
//   event and before its own. Only one triple's solutions (at most 7!) are
//   held at a time, and a handler that stops the search stops it at once.
//
// Otherwise the scratch search reports what the loops with one scratch
// result for the whole run report, taking the same triple walk where each
// check's outcome still depends on its own assignment alone.
bool search_assignments(const PuzzleGrid& grid, SearchEvents& events) {
  return scratch_result_can_matter(grid) ? search_scratch_grid(grid, events)
                                         : search_pruned(grid, events);
}

}  // namespace lettercross
