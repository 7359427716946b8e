// The exhaustive search over digit assignments, as seen from outside: what it
// reports and in which order. How it gets there fast is its own business.
#pragma once

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

class SearchEvents {
 public:
  virtual ~SearchEvents() = default;
  // The D loop has just run out while A, B and C hold these values (every
  // combination of their ranges, repeated digits included).
  virtual void d_loop_done(int a, int b, int c) = 0;
  // All six equations hold for `digits`. Returning goes on with the next
  // assignment; the caller ends the program by throwing.
  virtual void solution_found(const DigitTable& digits) = 0;
};

// Runs the ten nested loops A (outermost) to K over every assignment and
// reports in loop order; returns when the loop of A runs out.
void search_assignments(const PuzzleGrid& grid, SearchEvents& events);

}  // namespace lettercross
