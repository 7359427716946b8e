// The grids a run has made, to keep any one of them from coming twice under
// other letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "generate/lettered_puzzle.hpp"

namespace lettercross {

// A grid whatever its letters, in 16 bytes: the six operators and the
// numbers N1 to N7 (N8 and N9 follow from them by columns 2 and 3). Two
// puzzles with the same letter pattern have the same one solution, so the
// same numbers; renaming the letters of one gives the other exactly when
// these agree.
struct GridKey {
  std::uint64_t operators_and_row_1;
  std::uint64_t the_rest;
  bool operator==(const GridKey& other) const {
    return operators_and_row_1 == other.operators_and_row_1 && the_rest == other.the_rest;
  }
};

GridKey grid_key(const GridOperators& ops, const GridNumbers& numbers);

struct GridKeyHash {
  std::size_t operator()(const GridKey& key) const;
};

class DistinctGrids {
 public:
  // True the first time this grid is offered, whatever letters it is
  // written in; false for a repeat.
  bool first_time(const GeneratedPuzzle& puzzle) { return seen_.insert(grid_key(puzzle.ops, puzzle.numbers)).second; }
  std::size_t size() const { return seen_.size(); }

 private:
  std::unordered_set<GridKey, GridKeyHash> seen_;
};

}  // namespace lettercross
