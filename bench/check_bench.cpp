// --check as a script sees it: a puzzle file read, laid out and searched to
// the end, with its verdict line; the file is real, in a temporary folder.
#include <benchmark/benchmark.h>

#include <sstream>

#include <string>

#include "app/check_mode.hpp"
#include "generate/puzzle_generator.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

void BM_CheckUniquePuzzleFile(benchmark::State& state) {
  TempFolder folder;
  Options options;
  options.mode = "check";
  options.files = {folder.write("somtest.txt", kExamplePuzzle)};
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(check_puzzles(options, out));
  }
}
BENCHMARK(BM_CheckUniquePuzzleFile)->Unit(benchmark::kMicrosecond);

// 500 generated unique puzzles in one run on one thread, as an author checks
// a batch: the time per file, rating included.
void BM_CheckGeneratedPuzzleFiles(benchmark::State& state) {
  constexpr int kFiles = 500;
  TempFolder folder;
  Options options;
  options.mode = "check";
  options.jobs = 1;
  PuzzleGenerator generator(1, operator_rule(std::nullopt));
  for (int i = 0; i < kFiles; ++i) {
    options.files.push_back(folder.write("puzzle-" + std::to_string(i) + ".txt", puzzle_text(*generator.next())));
  }
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(check_puzzles(options, out));
  }
  // Seconds per file.
  state.counters["per_file"] = benchmark::Counter(static_cast<double>(state.iterations() * kFiles),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CheckGeneratedPuzzleFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettercross
