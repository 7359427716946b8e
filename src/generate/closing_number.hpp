// N5 closes the grid: it sits in row 2 and column 2, and the grid holds only
// when N9 comes out the same by row 3 (N7 op3 N8) and by column 3
// (N3 op6 N6). With N1, N2 and N4 drawn, each way to N9 is a chain of two
// operators applied to N5, and each operator step - adding, taking from,
// multiplying or dividing a known number - is a fractional linear map
// u -> (a u + b) / (c u + d). So are their chains, and two such maps agree
// where a quadratic in u is 0: solving it takes the place of trying every N5.
#pragma once

#include <vector>

#include "generate/number_grid.hpp"

namespace lettercross {

struct ClosingNumbers {
  // The two ways agree for every N5 (sums and differences often do).
  bool every_number = false;
  // Otherwise the N5 from 1 to 9999 for which the grid holds, ascending.
  std::vector<int> numbers;
};

// Uses N1, N2 and N4 of `numbers` (with N3 and N7 from them).
ClosingNumbers closing_numbers(const GridOperators& ops, const GridNumbers& numbers);

// Whether N5 = n5 makes every equation of the grid hold; fills in N5, N6, N8
// and N9.
bool closes_grid(const GridOperators& ops, GridNumbers& numbers, int n5);

}  // namespace lettercross
