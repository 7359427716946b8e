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

enum class GenerationEnd { kDone, kStopped, kGaveUp };

struct PuzzleRun {
  std::uint64_t seed = 0;
  OperatorRule rule;
  PuzzleFilter keep;  // called on several threads at once
  long count = 1;
  unsigned jobs = 1;
  long most_refused = kMostRefusedInARow;
};

// Calls take(index, puzzle) for index 0, 1, ... in order, each puzzle as soon
// as it and those before it are made. No two puzzles of a run are the same
// grid with other letters: a puzzle that repeats an earlier one is replaced
// by the next its stream makes. kStopped when take returned false, kGaveUp
// when some puzzle's filter refused most_refused puzzles in a row (take has
// then had every puzzle before it).
GenerationEnd generate_run(const PuzzleRun& run, const std::function<bool(long, const GeneratedPuzzle&)>& take);

}  // namespace lettercross
