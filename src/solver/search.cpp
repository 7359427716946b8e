#include "solver/search.hpp"

#include "solver/exact_search.hpp"
#include "solver/pruned_search.hpp"
#include "solver/scratch_dependence.hpp"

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
//   solutions is then the same whatever order assignments are tried in, so
//   the pruned search finds it by testing columns of partial assignments,
//   sorts it into loop order, and replays it with the progress events in the
//   places the loops give them: a solution under A, B, C = a, b, c before
//   d_loop_done(a, b, c).
//
// Otherwise the exact search tests every assignment of ten different digits
// in loop order with one scratch result for the whole run.
bool search_assignments(const PuzzleGrid& grid, SearchEvents& events) {
  return scratch_result_can_matter(grid) ? search_exact(grid, events)
                                         : search_pruned(grid, events);
}

}  // namespace lettercross
