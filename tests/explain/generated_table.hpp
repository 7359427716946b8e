// Puzzles as the generator makes them, from two seeds, each with its level:
// the table the hint walks run on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "explain/explained_puzzle.hpp"
#include "explain/puzzle_rating.hpp"
#include "generate/puzzle_generator.hpp"

namespace lettercross::testing {

struct TablePuzzle {
  PuzzleGrid grid;
  PuzzleLines lines;
  DigitTable solution;
  Difficulty level = Difficulty::kEasy;
};

// `count` puzzles from each seed, in the order the generator makes them.
inline std::vector<TablePuzzle> generated_table(std::vector<std::uint64_t> seeds, int count) {
  std::vector<TablePuzzle> table;
  for (const std::uint64_t seed : seeds) {
    PuzzleGenerator generator(seed, operator_rule(std::nullopt));
    for (int i = 0; i < count; ++i) {
      const GeneratedPuzzle made = *generator.next();
      // A grid only the search solves has no steps to walk.
      if (const std::optional<Difficulty> level = rate_level(made.grid)) {
        table.push_back({made.grid, lines_of(made.grid), made.solution, *level});
      }
    }
  }
  return table;
}

// The four lines on one, for a failure's trace.
inline std::string lines_text(const PuzzleLines& lines) {
  return lines.line[0] + " / " + lines.line[1] + " / " + lines.line[2] + " / " + lines.line[3];
}

// How many puzzles of the table rate `level`.
inline int rated(const std::vector<TablePuzzle>& table, Difficulty level) {
  int count = 0;
  for (const TablePuzzle& puzzle : table) count += puzzle.level == level;
  return count;
}

}  // namespace lettercross::testing
