// The example puzzle as a game: its grid, laid-out lines and solution
// A5 B1 C7 D3 E0 F9 G6 H2 J8 K4, and a way to press keys in turn.
#pragma once

#include <string>
#include <vector>

#include "play/play_hint.hpp"
#include "play/play_state.hpp"
#include "puzzle/grid_extraction.hpp"
#include "support/example_puzzle.hpp"

namespace lettercross::testing {

inline PlayPuzzle example_game() {
  const PuzzleLines lines = example_laid_out_lines();
  return make_play_puzzle(extract_grid(lines), lines, example_solution_digits());
}

// One key, with the hint it asks for handed in as the session does.
inline PlayState press_one(const PlayPuzzle& puzzle, PlayState state, const std::string& key) {
  state = press_key(puzzle, std::move(state), key);
  if (!state.hint_wanted) return state;
  const Step hint = hint_for(puzzle, state);
  return show_hint(std::move(state), hint);
}

// Each key in turn: single characters, or the two-character keys (NUL and a
// scan code) given whole in `keys`.
inline PlayState press_keys(const PlayPuzzle& puzzle, PlayState state, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) state = press_one(puzzle, std::move(state), key);
  return state;
}

inline PlayState type_keys(const PlayPuzzle& puzzle, PlayState state, const std::string& keys) {
  for (const char key : keys) state = press_one(puzzle, std::move(state), std::string(1, key));
  return state;
}

// The example's solution typed in, letter by letter.
constexpr const char* kExampleSolutionKeys = "a5b1c7d3e0f9g6h2j8k4";

}  // namespace lettercross::testing
