// What one unit of a letter's digit adds to each of N1..N9: the sum of its
// place values in that number (a letter may stand in a number twice). Both
// searches build the numbers up letter by letter from these.
#pragma once

#include <array>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

template <typename Value>
using LetterWeights = std::array<std::array<Value, 9>, kLetterCount>;

template <typename Value>
LetterWeights<Value> letter_weights(const PuzzleGrid& grid) {
  LetterWeights<Value> weights{};
  for (int n = 0; n < 9; ++n) {
    Value place = 1000;
    for (LetterCode code : grid.number[n].code) {
      if (code < kLetterCount) weights[code][n] += place;
      place /= 10;
    }
  }
  return weights;
}

}  // namespace lettercross
