// The nested loops A (outermost) to K as they stand, each from its first
// digit to 9: every assignment of ten different digits is checked from its
// digit table with one scratch result for the whole run. Slow, and plain
// enough to be the yardstick the fast searches are measured against.
#pragma once

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"
#include "solver/equation_check.hpp"
#include "solver/search.hpp"

namespace lettercross::testing {

class LoopOrderOracle {
 public:
  LoopOrderOracle(const PuzzleGrid& grid, SearchEvents& events) : grid_(grid), events_(events) {}

  // Returns like search_assignments.
  bool run() {
    for (int a = start_digit(grid_.lead, 0); a <= 9; ++a) {
      for (int b = start_digit(grid_.lead, 1); b <= 9; ++b) {
        for (int c = start_digit(grid_.lead, 2); c <= 9; ++c) {
          if (a != b && a != c && b != c) {
            table_.digit[0] = static_cast<float>(a);
            table_.digit[1] = static_cast<float>(b);
            table_.digit[2] = static_cast<float>(c);
            if (!below(3, (1u << a) | (1u << b) | (1u << c))) return false;
          }
          events_.d_loop_done(a, b, c);
        }
      }
    }
    return true;
  }

 private:
  bool below(int letter, unsigned used) {
    if (letter == kLetterCount) {
      return !check_equations(grid_, table_, scratch_) || events_.solution_found(table_) == SearchStep::kGoOn;
    }
    for (int d = start_digit(grid_.lead, letter); d <= 9; ++d) {
      if (used & (1u << d)) continue;
      table_.digit[letter] = static_cast<float>(d);
      if (!below(letter + 1, used | (1u << d))) return false;
    }
    return true;
  }

  const PuzzleGrid& grid_;
  SearchEvents& events_;
  DigitTable table_;
  ScratchResult scratch_;
};

inline bool walk_every_assignment(const PuzzleGrid& grid, SearchEvents& events) {
  return LoopOrderOracle(grid, events).run();
}

}  // namespace lettercross::testing
