// The whole explanation of unique puzzles, as --explain runs it, and the
// level alone, as --check and the generator's --difficulty run it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "explain/explained_puzzle.hpp"
#include "explain/explanation.hpp"
#include "explain/puzzle_rating.hpp"
#include "solver/puzzle_generator.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

void run_explanation(benchmark::State& state, const testing::LaidOutPuzzle& puzzle) {
  for (auto _ : state) benchmark::DoNotOptimize(explain_puzzle(puzzle.grid, puzzle.lines));
}

// Rules only (easy).
void BM_ExplainExample(benchmark::State& state) { run_explanation(state, testing::example_puzzle()); }
BENCHMARK(BM_ExplainExample)->Unit(benchmark::kMillisecond);

// Needs a split on a carry (expert).
void BM_ExplainTrialPuzzle(benchmark::State& state) {
  run_explanation(state, testing::laid_out("KAEA-0DKG=KHBE", "+++", "00CK-00HA=00GE", "EFKH-0DJE=KHJC"));
}
BENCHMARK(BM_ExplainTrialPuzzle)->Unit(benchmark::kMillisecond);

// The slowest to explain of the 2,000 puzzles of --generate -n 2000 --seed 7
// (timed one whole process each, confirmed here); it has to stay under 10 ms.
void BM_ExplainSlowestGeneratedPuzzle(benchmark::State& state) {
  run_explanation(state, testing::laid_out("FBBK:00KA=0EFJ", "+x+", "0DHH-0EFJ=0HGK", "GKCF-FBBK=0DHH"));
}
BENCHMARK(BM_ExplainSlowestGeneratedPuzzle)->Unit(benchmark::kMillisecond);

// A split over many digits, told a case a step.
void BM_ExplainManyDigitSplits(benchmark::State& state) {
  run_explanation(state, testing::laid_out("BDFH+000B=BDFA", "+-+", "000J-000G=000C", "BDFD+000H=BDBE"));
}
BENCHMARK(BM_ExplainManyDigitSplits)->Unit(benchmark::kMillisecond);

// The unique puzzles among the first 400 the test generator makes, one
// after the other; the time is per puzzle.
void BM_ExplainGeneratedUniquePuzzles(benchmark::State& state) {
  std::vector<testing::LaidOutPuzzle> puzzles;
  std::mt19937 rng(2024);
  for (int i = 0; i < 400; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (survey_solutions(generated.grid, 0, 2).count != 1) continue;
    puzzles.push_back({generated.grid, testing::lines_of(generated.grid)});
  }
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) benchmark::DoNotOptimize(explain_puzzle(puzzle.grid, puzzle.lines));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * puzzles.size()));
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
}
BENCHMARK(BM_ExplainGeneratedUniquePuzzles)->Unit(benchmark::kMillisecond);

std::vector<PuzzleGrid> generated_unique_grids() {
  std::vector<PuzzleGrid> grids;
  std::mt19937 rng(2024);
  for (int i = 0; i < 400; ++i) {
    const testing::GeneratedPuzzle generated = testing::generate_puzzle(rng);
    if (survey_solutions(generated.grid, 0, 2).count == 1) grids.push_back(generated.grid);
  }
  return grids;
}

// The level alone of the same puzzles: no text, and it stops once expert.
void BM_RateLevelGeneratedUniquePuzzles(benchmark::State& state) {
  const std::vector<PuzzleGrid> grids = generated_unique_grids();
  for (auto _ : state) {
    for (const PuzzleGrid& grid : grids) benchmark::DoNotOptimize(rate_level(grid));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * grids.size()));
}
BENCHMARK(BM_RateLevelGeneratedUniquePuzzles)->Unit(benchmark::kMillisecond);

// Every feature of the same puzzles, as --check rates them.
void BM_RatePuzzleGeneratedUniquePuzzles(benchmark::State& state) {
  const std::vector<PuzzleGrid> grids = generated_unique_grids();
  for (auto _ : state) {
    for (const PuzzleGrid& grid : grids) benchmark::DoNotOptimize(rate_puzzle(grid));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * grids.size()));
}
BENCHMARK(BM_RatePuzzleGeneratedUniquePuzzles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettercross
