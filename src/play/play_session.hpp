// A game on a terminal, from the first screen until the player leaves: keys
// in, the state's next value, the progress saved after every change, the
// screen drawn again. The game is drawn on the terminal's alternate screen,
// so the shell's screen is there again afterwards.
#pragma once

#include <string>

#include "console/clock.hpp"
#include "console/terminal.hpp"
#include "play/play_state.hpp"
#include "play/progress_store.hpp"

namespace lettercross {

struct PlaySetup {
  std::string title;     // the puzzle's name, shown at the top
  bool restart = false;  // start afresh instead of where the last game left
  bool utf8 = false;     // the terminal shows ✓ ✗ ≠, by the user's locale
  std::string notice;    // said on the message line at the start, or ""
};

// Plays until q, Esc, Ctrl+C, a closed input or a termination signal; the
// progress is saved on every way out. The time played counts while the
// game is shown: not while it is paused, suspended or solved. Returns the
// exit status: 0, or 128 + the signal that ended the game.
int play_game(Terminal& terminal, RunningClock& clock, const PlayPuzzle& puzzle, ProgressStore& store,
              const PlaySetup& setup);

}  // namespace lettercross
