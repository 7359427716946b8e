// The whole search to exhaustion, with the reports thrown away.
#include <benchmark/benchmark.h>

#include "solver/grid_text.hpp"
#include "solver/search.hpp"

namespace lettercross {
namespace {

class DiscardEvents : public SearchEvents {
 public:
  void d_loop_done(int, int, int) override {}
  SearchStep solution_found(const DigitTable&) override { return SearchStep::kGoOn; }
};

void run_search(benchmark::State& state, const PuzzleGrid& grid) {
  DiscardEvents events;
  for (auto _ : state) search_assignments(grid, events);
}

// One solution.
void BM_ExamplePuzzle(benchmark::State& state) {
  run_search(state, testing::example_grid());
}
BENCHMARK(BM_ExamplePuzzle)->Unit(benchmark::kMicrosecond);

// Two solutions, with division and multiplication.
void BM_TwoSolutionPuzzle(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("00CG+ADBK=ADJJ", "+:+", "000Hx000K=000H",
                                     "00FD+ADBK=ABEB"));
}
BENCHMARK(BM_TwoSolutionPuzzle)->Unit(benchmark::kMicrosecond);

// The example with no operator for column 3: every check may depend on the
// one before, so every assignment of ten different digits is tested in turn.
void BM_GridWithoutOperator(benchmark::State& state) {
  run_search(state,
             testing::grid_from_rows("0HEAx00BG=DHJE", "+x?", "0JCE-00JF=0CJB",
                                     "BECA+BKHK=HKFF"));
}
BENCHMARK(BM_GridWithoutOperator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettercross
