// Puzzles a second on one core, each checked for its one solution by the
// dialogue's search, and the two halves of the work apart: drawing grids
// that hold, and the uniqueness check.
#include <benchmark/benchmark.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "explain/deduction.hpp"
#include "generate/difficulty_filter.hpp"
#include "generate/number_grid.hpp"
#include "generate/parallel_generation.hpp"
#include "generate/puzzle_generator.hpp"

namespace lettercross {
namespace {

void make_puzzles(benchmark::State& state, const std::optional<std::string>& ops) {
  PuzzleGenerator generator(1, operator_rule(ops));
  for (auto _ : state) benchmark::DoNotOptimize(*generator.next());
  state.counters["puzzles"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GeneratePuzzle(benchmark::State& state) { make_puzzles(state, std::nullopt); }
BENCHMARK(BM_GeneratePuzzle)->Unit(benchmark::kMicrosecond);

// Sums and differences close for most draws; division the least often.
void BM_GeneratePuzzleSumsAndDifferences(benchmark::State& state) { make_puzzles(state, std::string("+-")); }
BENCHMARK(BM_GeneratePuzzleSumsAndDifferences)->Unit(benchmark::kMicrosecond);

void BM_GeneratePuzzleAllFour(benchmark::State& state) { make_puzzles(state, std::string("x+-:")); }
BENCHMARK(BM_GeneratePuzzleAllFour)->Unit(benchmark::kMicrosecond);

// Differences and quotients: the rarest grids to close.
void BM_GeneratePuzzleDifferencesAndQuotients(benchmark::State& state) { make_puzzles(state, std::string("-:")); }
BENCHMARK(BM_GeneratePuzzleDifferencesAndQuotients)->Unit(benchmark::kMicrosecond);

void BM_GeneratePuzzleWithoutSums(benchmark::State& state) { make_puzzles(state, std::string("x-:")); }
BENCHMARK(BM_GeneratePuzzleWithoutSums)->Unit(benchmark::kMicrosecond);

// --difficulty LEVEL: operators steered toward the level, and puzzles until
// one is rated at it (argument: 0 easy .. 3 expert). A level the generator
// gives up on counts no puzzle.
void BM_GeneratePuzzleOfLevel(benchmark::State& state) {
  const auto level = static_cast<Difficulty>(state.range(0));
  PuzzleGenerator generator(1, steered_toward(operator_rule(std::nullopt), level), difficulty_filter(level));
  long made = 0;
  for (auto _ : state) made += generator.next() ? 1 : 0;
  state.SetLabel(difficulty_name(level));
  state.counters["puzzles"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratePuzzleOfLevel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

// A run of 2,000 puzzles in order on one thread and on two, wall time: with
// both cores free, two threads should take little more than half as long.
void BM_GenerateRunOnThreads(benchmark::State& state) {
  PuzzleRun run;
  run.seed = 1;
  run.rule = operator_rule(std::nullopt);
  run.count = 2000;
  run.jobs = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    generate_run(run, [](long, const GeneratedPuzzle& puzzle) {
      benchmark::DoNotOptimize(puzzle.grid);
      return true;
    });
  }
  state.counters["puzzles"] = benchmark::Counter(static_cast<double>(state.iterations() * run.count),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateRunOnThreads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Only the drawing: operators and numbers until a grid keeps every rule.
void BM_DrawNumberGrid(benchmark::State& state) {
  RandomSource random(1);
  const OperatorRule rule = operator_rule(std::nullopt);
  long draws = 0;
  for (auto _ : state) {
    std::optional<GridNumbers> numbers;
    while (!numbers) {
      ++draws;
      numbers = draw_numbers(draw_operators(rule, random), random);
    }
    benchmark::DoNotOptimize(numbers);
  }
  state.counters["draws_per_grid"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawNumberGrid)->Unit(benchmark::kMicrosecond);

// Only the uniqueness check, on the grids the generator makes.
void BM_UniquenessCheck(benchmark::State& state) {
  PuzzleGenerator generator(1, operator_rule(std::nullopt));
  std::vector<PuzzleGrid> grids;
  for (int i = 0; i < 200; ++i) grids.push_back(generator.next()->grid);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(has_one_solution(grids[next]));
    next = (next + 1) % grids.size();
  }
}
BENCHMARK(BM_UniquenessCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lettercross
