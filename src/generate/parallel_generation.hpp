// A run of puzzles made on several threads. Puzzle i of a run comes from its
// own random stream, drawn from the run's seed and i, so that which thread
// makes it, and when, changes nothing: the same seed gives the same puzzles
// in the same order for any number of threads.
#pragma once

#include <cstdint>
#include <functional>

#include "generate/puzzle_generator.hpp"

namespace lettercross {

// The seed of puzzle `index`'s stream: the run's seed and the index mixed so
// that neighbouring indexes and seeds give unrelated streams.
std::uint64_t puzzle_seed(std::uint64_t run_seed, std::uint64_t index);

enum class GenerationEnd { kDone, kStopped, kGaveUp, kRanOut };

struct PuzzleRun {
  std::uint64_t seed = 0;
  OperatorRule rule;
  PuzzleFilter keep;  // called on several threads at once
  long count = 1;
  // The first puzzle handed on: those before it are made only to know
  // which grids they took, so that a run split into parts (--first) gives
  // the same puzzles as the whole.
  long first = 0;
  unsigned jobs = 1;
  long most_refused = kMostRefusedInARow;
};

// How many different grids a run that ran out had made, and whether that is
// every one its operators have (known when all its sets are catalogued).
struct RunTally {
  long grids = 0;
  bool every_grid = false;
};

// How many repeats in a row a run draws anew before it takes the grids of
// its operators to be used up: counted, not timed.
constexpr long kMostRepeatsInARow = 2000;

// Calls take(index - first, puzzle) for index first, first + 1, ... in
// order, each puzzle as soon as it and those before it are made. No two
// puzzles of a run are the same grid with other letters: a puzzle that
// repeats an earlier one is replaced by the next unused grid of its set's
// catalogue, or by the next puzzle its stream makes. kStopped when take
// returned false, kGaveUp when some puzzle's filter refused most_refused
// puzzles in a row, kRanOut when every grid of the operators was made, or
// kMostRepeatsInARow puzzles in a row were repeats (take has then had
// every puzzle before it, and `tally` says how many grids were made).
GenerationEnd generate_run(const PuzzleRun& run, const std::function<bool(long, const GeneratedPuzzle&)>& take,
                           RunTally* tally = nullptr);

}  // namespace lettercross
