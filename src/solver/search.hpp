// The exhaustive search over digit assignments, as seen from outside: what it
// reports and in which order. How it gets there fast is its own business.
#pragma once

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// What the search does after reporting a solution.
enum class SearchStep { kGoOn, kStop };

class SearchEvents {
 public:
  virtual ~SearchEvents() = default;
  // The D loop has just run out while A, B and C hold these values (every
  // combination of their ranges, repeated digits included).
  virtual void d_loop_done(int a, int b, int c) = 0;
  // All six equations hold for `digits`. kGoOn goes on with the next
  // assignment, exactly where the loops stood; kStop ends the search.
  virtual SearchStep solution_found(const DigitTable& digits) = 0;
};

// Runs the ten nested loops A (outermost) to K over every assignment and
// reports in loop order. Returns true when the loop of A has run out, false
// when solution_found asked to stop.
bool search_assignments(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
