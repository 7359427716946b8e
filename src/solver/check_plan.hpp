// The order in which the pruned search gives letters their digits, and which
// relations it can test after each letter.
#pragma once

#include <array>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/relation.hpp"

namespace lettercross {

// A relation tested on its low digits - modulo 10, 100 or 1000, the columns
// from the units up - or, with modulus 0, on the whole numbers.
struct ColumnCheck {
  Relation relation;
  int modulus;
};

// Whether a check's miss (one side of the relation less the other) passes
// its modulus. With constant divisors the compiler multiplies instead of
// dividing, which is most of a check's cost.
inline bool divisible(int miss, int modulus) {
  switch (modulus) {
    case 10:
      return miss % 10 == 0;
    case 100:
      return miss % 100 == 0;
    case 1000:
      return miss % 1000 == 0;
    default:
      return miss == 0;
  }
}

// A, B and C: the letters of the loops whose every pass ends with a progress
// event. They come first in every plan.
constexpr int kOuterLoopLetters = 3;

struct CheckPlan {
  // The letters in the order they get their digits: the fixed ones in letter
  // order, then the rest.
  std::array<int, kLetterCount> order{};
  // checks[0]: the checks that involve no letter at all; checks[t + 1]: those
  // whose last letter is order[t]. For each relation only the strongest check
  // that becomes possible at a step is kept.
  std::array<std::vector<ColumnCheck>, kLetterCount + 1> checks;
};

// Orders the letters after the first `fixed_letters` (A, B and C for a search
// that keeps the loops' progress events; none for one that only wants the
// solutions) so that the columns of low digits fill early, because every
// column tested cuts the remaining branches to about a tenth.
CheckPlan plan_checks(const PuzzleGrid& grid, const std::array<Relation, 6>& relations,
                      int fixed_letters = kOuterLoopLetters);

}  // namespace lettercross
