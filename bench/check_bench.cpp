// --check as a script sees it: a puzzle file read, laid out and searched to
// the end, with its verdict line; the file is real, in a temporary folder.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/check_mode.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

void BM_CheckUniquePuzzleFile(benchmark::State& state) {
  TempFolder folder;
  Options options;
  options.mode = "check";
  options.files = {folder.write("somtest.txt", "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n")};
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(check_puzzles(options, out));
  }
}
BENCHMARK(BM_CheckUniquePuzzleFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lettercross
