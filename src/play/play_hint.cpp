/*
 * Asks the solver from the player's held facts and returns its first step.
 */
#include "play/play_hint.hpp"

namespace lettercross {

Step hint_for(const PlayPuzzle& puzzle, const PlayState& state) {
  return next_hint(puzzle.grid, puzzle.lines, held_facts(state)).steps.front();
}

}  // namespace lettercross
