// A checker of explained steps that knows nothing of the engine's rules: it
// tries every assignment of digits to the letters of some equations of a
// grid (a different digit each, no number led by 0, the other letters able
// to take the digits left) and sees whether one of them goes against a
// step's conclusion. Equations are read as the grid writes them, a
// difference or a quotient turned round into a sum or a product.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "explain/digit_sets.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross::testing {

// A carry into `place` (1 = the tens) of the sum that equation `equation`
// turns into.
struct CarryClaim {
  int equation = 0;
  int place = 0;
  int carry = 0;
};

// What is taken as known before the step: each letter's digits and carries.
struct Premises {
  Domains digits = open_domains();
  std::vector<CarryClaim> carries;
};

// What a step concludes: digits that go and carries that are settled.
struct Conclusion {
  Domains gone{};
  std::vector<CarryClaim> carries;
};

// A complete assignment that holds every equation of `equations` (bit e for
// equation e: rows 1-3, then columns 1-3) and every premise, yet contradicts
// the conclusion: "" when there is none, else the assignment and what it
// contradicts, for a failure's message.
std::string counterexample(const PuzzleGrid& grid, unsigned equations, const Premises& premises,
                           const Conclusion& conclusion);

}  // namespace lettercross::testing
