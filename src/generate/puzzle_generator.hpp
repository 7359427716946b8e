// Makes puzzles one after another from a seed: operators by the rule, numbers
// that keep the generator's rules, letters for the digits, and only grids the
// dialogue's search solves in exactly one way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "generate/lettered_puzzle.hpp"
#include "generate/operator_rule.hpp"
#include "generate/random_source.hpp"

namespace lettercross {

// A further test a finished puzzle with one solution must pass (a rating,
// for example); puzzles it refuses are dropped and the next is made.
using PuzzleFilter = std::function<bool(const GeneratedPuzzle&)>;

// Whether the search the dialogue runs finds exactly one solution; it stops
// at the second.
bool has_one_solution(const PuzzleGrid& grid);

// How many puzzles with one solution the filter may refuse in a row before
// the generator gives up: a level that rare would keep a run going for
// minutes. Counted, not timed, so a seed still gives the same puzzles.
constexpr long kMostRefusedInARow = 5000;

// How many a steered rule (OperatorRule::widened_sets) may have refused in a
// row before its puzzle is drawn from all of the rule's sets: 1 in 1,000 is
// far below any measured share of the level among the steered sets.
constexpr long kRefusedBeforeWidening = 1000;

class PuzzleGenerator {
 public:
  // The rule must allow some puzzle (impossible_rule_reason is empty).
  PuzzleGenerator(std::uint64_t seed, const OperatorRule& rule, PuzzleFilter keep = nullptr,
                  long most_refused = kMostRefusedInARow);

  // The next puzzle; nothing once the filter has refused most_refused
  // puzzles in a row. `left_out`, by the index of the set in the rule's
  // catalogue (drawn sets, then reserve): sets not to draw (a run's used-up
  // catalogued sets); at least one must be drawable. When every drawn set
  // is left out, the reserve is drawn.
  std::optional<GeneratedPuzzle> next(const std::vector<bool>* left_out = nullptr);

  // The grid at `place` of the catalogue list of `like`'s set, in `like`'s
  // letters, when it has one solution and the filter keeps it.
  std::optional<GeneratedPuzzle> listed_grid(const GeneratedPuzzle& like, long place) const;

 private:
  RandomSource random_;
  OperatorRule rule_;
  PuzzleFilter keep_;
  long most_refused_;
};

}  // namespace lettercross
