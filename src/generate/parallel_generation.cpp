#include "generate/parallel_generation.hpp"

#include "generate/distinct_grids.hpp"
#include "jobs/ordered_jobs.hpp"

namespace lettercross {
namespace {

std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A puzzle with the stream that made it, which can go on if the puzzle turns
// out to repeat an earlier one.
struct MadePuzzle {
  PuzzleGenerator generator;
  std::optional<GeneratedPuzzle> puzzle;
};

}  // namespace

std::uint64_t puzzle_seed(std::uint64_t run_seed, std::uint64_t index) { return mix(mix(run_seed) ^ index); }

GenerationEnd generate_run(const PuzzleRun& run, const std::function<bool(long, const GeneratedPuzzle&)>& take) {
  DistinctGrids made_grids;
  GenerationEnd end = GenerationEnd::kDone;
  const auto make = [&run](std::size_t index) {
    MadePuzzle made{PuzzleGenerator(puzzle_seed(run.seed, index), run.rule, run.keep, run.most_refused), {}};
    made.puzzle = made.generator.next();
    return made;
  };
  const auto take_in_order = [&](std::size_t index, MadePuzzle&& made) {
    while (made.puzzle && !made_grids.first_time(*made.puzzle)) made.puzzle = made.generator.next();
    if (!made.puzzle) {
      end = GenerationEnd::kGaveUp;
      return false;
    }
    if (!take(static_cast<long>(index), *made.puzzle)) {
      end = GenerationEnd::kStopped;
      return false;
    }
    return true;
  };
  run_ordered_jobs<MadePuzzle>(static_cast<std::size_t>(run.count), run.jobs, make, take_in_order);
  return end;
}

}  // namespace lettercross
