// The grids a run has made, to keep any one of them from coming twice under
// other letters.
#pragma once

#include <string>
#include <unordered_set>

#include "generate/lettered_puzzle.hpp"

namespace lettercross {

class DistinctGrids {
 public:
  // True the first time this grid is offered, whatever letters it is
  // written in; false for a repeat.
  bool first_time(const GeneratedPuzzle& puzzle);

 private:
  std::unordered_set<std::string> seen_;
};

}  // namespace lettercross
