// All the solutions of a grid, as the dialogue's search finds them, summed
// up for a puzzle author: how many, the first few, which letters they leave
// open.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"

namespace lettercross {

struct SolutionSurvey {
  // Exact unless the search was told to stop early (stop_after).
  long long count = 0;
  // The first solutions in the search's order, at most as many as asked for.
  std::vector<DigitTable> listed;
  // For each letter, one bit per digit it takes in some solution.
  std::array<unsigned, kLetterCount> digits_taken{};

  // The letters whose digit differs between solutions, in letter order.
  std::vector<int> open_letters() const;
};

// Finds every solution of the grid; the listed ones are the first in the
// dialogue's order. With stop_after > 0 it stops once it has found that many
// solutions (enough to tell one from several); the count is then that
// number, while the listed solutions and the digits taken cover only those
// found, which need not be the first in the dialogue's order.
SolutionSurvey survey_solutions(const PuzzleGrid& grid, std::size_t max_listed, long long stop_after = 0);

// The survey of a grid already proven to have `solution` as its only one,
// as survey_solutions would give it.
SolutionSurvey only_solution_survey(const Assignment& solution, std::size_t max_listed);

}  // namespace lettercross
