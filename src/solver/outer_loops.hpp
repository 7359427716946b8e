// The loops of A, B and C with the progress event that ends every pass of the
// C loop, shared by both ways of searching.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"
#include "solver/search.hpp"

namespace lettercross {

// Runs A, B and C through their ranges in loop order. For each triple of
// different digits it first calls below_c(a, b, c), which covers every
// assignment of D..K under it and returns false when the search is to stop;
// then, for every triple, the D loop has run out and d_loop_done(a, b, c)
// follows. A triple that repeats a digit has no assignment of ten different
// digits below it, so nothing is searched there. Returns true when the loops
// ran out, false when below_c stopped them.
template <typename BelowC>
bool walk_outer_loops(const LeadFlags& lead, SearchEvents& events,
                      BelowC&& below_c) {
  for (int a = start_digit(lead, 0); a <= 9; ++a) {
    for (int b = start_digit(lead, 1); b <= 9; ++b) {
      for (int c = start_digit(lead, 2); c <= 9; ++c) {
        if (a != b && a != c && b != c && !below_c(a, b, c)) return false;
        events.d_loop_done(a, b, c);
      }
    }
  }
  return true;
}

}  // namespace lettercross
