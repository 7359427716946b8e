// A game on a terminal, from the first screen until the player leaves: keys
// in, the state's next value, the progress saved after every change, the
// screen drawn again.
#pragma once

#include <string>

#include "console/clock.hpp"
#include "console/terminal.hpp"
#include "play/play_state.hpp"
#include "play/progress_store.hpp"

namespace lettercross {

struct PlaySetup {
  std::string title;     // the puzzle file's name, shown at the top
  bool restart = false;  // start afresh instead of where the last game left
};

// Plays until q, Esc, Ctrl+C, a closed input or a termination signal; the
// progress is saved on every way out. Returns the exit status: 0, or 128 +
// the signal that ended the game.
int play_game(Terminal& terminal, Clock& clock, const PlayPuzzle& puzzle, ProgressStore& store,
              const PlaySetup& setup);

}  // namespace lettercross
