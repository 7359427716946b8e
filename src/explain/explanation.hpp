// A puzzle explained the way a person solves it: numbered steps from the
// empty grid to the solution, each drawn from the facts before it and one
// named equation or rule, never from a solution found some other way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "explain/deduction.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

struct Step {
  Rule rule = Rule::kSolution;
  // The equation as the user sees it, "Row 1: HEA x BG = DHJE"; "" when the
  // step uses none.
  std::string equation;
  // The whole step in plain words, starting with the equation.
  std::string text;
  // The letters this step makes known, -1 for the others.
  std::array<int, kLetterCount> fixed;
  // The digits this step's rule rules out for letters it does not make known.
  Domains excluded{};
  // How deep the trials of this step go: 0 for a rule, 1 for a trial, 2 for
  // a trial within a trial...
  int trial = 0;

  Step() { fixed.fill(-1); }
};

enum class Outcome {
  kUnique,
  kSeveral,
  kNone,
  // Only the next step was asked for.
  kUnfinished,
};

struct Explanation {
  Outcome outcome = Outcome::kUnfinished;
  // The grid depends on the scratch result the search carries between
  // equations: there is only the search's answer, in a single step.
  bool search_only = false;
  std::vector<Step> steps;
  // The hardest rule the steps need, and how many steps there are before the
  // one that states the outcome.
  Difficulty difficulty = Difficulty::kEasy;
  int deduction_steps = 0;
};

// The whole explanation of a grid, from the laid-out lines it came from.
Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines);

// Only the next step, given the digits the solver already knows (-1 where
// not known). Known digits that cannot all hold give a single step with rule
// kContradiction saying why, without telling the right digits.
Explanation next_step(const PuzzleGrid& grid, const PuzzleLines& lines, const std::array<int, kLetterCount>& known);

}  // namespace lettercross
