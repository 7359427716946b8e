// The whole program in-process, from the prompt to a given screen, on a
// terminal that throws its output away: reading, rewriting (with its fsync),
// progress lines, reports and result screens.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "app/program.hpp"
#include "console/terminal.hpp"
#include "support/example_puzzle.hpp"
#include "support/fixed_clock.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(const std::string& keys) : keys_(keys.begin(), keys.end()) {}
  int rows() const override { return 25; }
  int columns() const override { return 80; }
  void put(int, int, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void scroll_up() override {}
  void clear() override {}
  void clear_from(int, int) override {}
  void place_cursor(int, int) override {}
  void show_cursor(bool) override {}
  void flush() override {}
  int read_byte(int) override {
    if (keys_.empty()) return kEndOfInput;
    const int byte = static_cast<unsigned char>(keys_.front());
    keys_.pop_front();
    return byte;
  }

 private:
  std::deque<char> keys_;
};

// Writes the puzzle afresh (the program rewrites it and appends reports),
// then runs the program with the keys that follow the file name.
void run_program_on(benchmark::State& state, const std::string& puzzle, const std::string& keys) {
  TempFolder folder;
  const std::string path = folder.file("puzzle.txt");
  for (auto _ : state) {
    state.PauseTiming();
    write_file(path, puzzle);
    ScriptedTerminal terminal(path + "\r" + keys);
    FixedClock clock({0.0f});
    state.ResumeTiming();
    benchmark::DoNotOptimize(run_program(terminal, clock));
  }
}

// The example to the end of the search: its one solution, then the
// no-solution report.
void BM_ProgramExample(benchmark::State& state) {
  run_program_on(state, kExamplePuzzle, "qcq");
}
BENCHMARK(BM_ProgramExample)->Unit(benchmark::kMicrosecond);

// The all-zero "+" grid (10! solutions) to its first solution screen, where
// "s" ends the program.
void BM_ProgramAllZeroGridToFirstSolutionScreen(benchmark::State& state) {
  run_program_on(state, "0+0=0\r\n+++\r\n0+0=0\r\n0+0=0\r\n", "qs");
}
BENCHMARK(BM_ProgramAllZeroGridToFirstSolutionScreen)->Unit(benchmark::kMicrosecond);

// D = 1, E = 2, F = 3 and seven free letters: all 5,040 solutions are
// reported and shown, then the search runs out.
void BM_ProgramFiveThousandSolutionGrid(benchmark::State& state) {
  std::string keys;
  for (int i = 0; i < 5040; ++i) keys += "qc";
  run_program_on(state, "D x D = D\r\n+ x +\r\nD + D = E\r\nE + D = F\r\n", keys + "q");
}
BENCHMARK(BM_ProgramFiveThousandSolutionGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettercross
