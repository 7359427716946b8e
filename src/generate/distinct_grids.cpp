#include "generate/distinct_grids.hpp"

namespace lettercross {
namespace {

// The operators and the nine numbers the solution gives. Two puzzles with the
// same letter pattern have the same one solution, so the same numbers; and
// renaming the letters of one gives the other exactly when these agree.
std::string grid_key(const GeneratedPuzzle& puzzle) {
  std::string key;
  for (const OpCode op : puzzle.grid.op) key += static_cast<char>(op);
  for (const NumberCell& cell : puzzle.grid.number) {
    int value = 0;
    for (const LetterCode code : cell.code) {
      value = 10 * value + (code < kLetterCount ? static_cast<int>(puzzle.solution.digit[code]) : 0);
    }
    key += static_cast<char>(value >> 8);
    key += static_cast<char>(value & 0xff);
  }
  return key;
}

}  // namespace

bool DistinctGrids::first_time(const GeneratedPuzzle& puzzle) { return seen_.insert(grid_key(puzzle)).second; }

}  // namespace lettercross
