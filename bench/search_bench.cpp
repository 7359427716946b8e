// The search alone, with the reports thrown away: to exhaustion, or to the
// first solution as the screens see it.
#include <benchmark/benchmark.h>

#include "solver/grid_text.hpp"
#include "solver/search.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

class DiscardEvents : public SearchEvents {
 public:
  explicit DiscardEvents(bool stop_at_first) : step_(stop_at_first ? SearchStep::kStop : SearchStep::kGoOn) {}
  void d_loop_done(int, int, int) override {}
  SearchStep solution_found(const DigitTable&) override { return step_; }

 private:
  SearchStep step_;
};

void run_search(benchmark::State& state, const PuzzleGrid& grid, bool stop_at_first = false) {
  DiscardEvents events(stop_at_first);
  for (auto _ : state) benchmark::DoNotOptimize(search_assignments(grid, events));
}

// One solution.
void BM_ExamplePuzzle(benchmark::State& state) {
  run_search(state, testing::example_grid());
}
BENCHMARK(BM_ExamplePuzzle)->Unit(benchmark::kMicrosecond);

// The survey --check, --generate and the rating run: every solution, the
// first ten kept, no progress events.
void BM_ExampleSurvey(benchmark::State& state) {
  const PuzzleGrid grid = testing::example_grid();
  for (auto _ : state) benchmark::DoNotOptimize(survey_solutions(grid, 10));
}
BENCHMARK(BM_ExampleSurvey)->Unit(benchmark::kMicrosecond);

// Two solutions, with division and multiplication.
void BM_TwoSolutionPuzzle(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000Hx000K=000H",
                                     "00FD+ADBK=ABEB"));
}
BENCHMARK(BM_TwoSolutionPuzzle)->Unit(benchmark::kMicrosecond);

// The example with no operator for column 3: that equation compares N9 with
// N6, the result of the one before, and each check's outcome depends on its
// own assignment alone.
void BM_GridWithoutOperator(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("0HEAx00BG=DHJE", "+x?", "0JCE-00JF=0CJB",
                                     "BECA+BKHK=HKFF"));
}
BENCHMARK(BM_GridWithoutOperator)->Unit(benchmark::kMicrosecond);

// The example with no operator for row 1: a check gets past it only where N3
// equals the result the previous check left, so the search follows that
// result from check to check.
void BM_GridWithoutRowOneOperator(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("0HEA?00BG=DHJE", "+x-", "0JCE-00JF=0CJB",
                                     "BECA+BKHK=HKFF"));
}
BENCHMARK(BM_GridWithoutRowOneOperator)->Unit(benchmark::kMicrosecond);

// Every number zero, every operator "+": all 10! assignments are solutions,
// and the first one is reported as soon as the first triple is searched.
void BM_AllZeroGridToFirstSolution(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("0000+0000=0000", "+++", "0000+0000=0000",
                                     "0000+0000=0000"),
             true);
}
BENCHMARK(BM_AllZeroGridToFirstSolution)->Unit(benchmark::kMicrosecond);

// D = 1, E = 2, F = 3 and the seven other letters free: 5,040 solutions, 24
// under each of 210 triples.
void BM_FiveThousandSolutionGrid(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("000Dx000D=000D", "+x+", "000D+000D=000E",
                                     "000E+000D=000F"));
}
BENCHMARK(BM_FiveThousandSolutionGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lettercross
