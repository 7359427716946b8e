// What the game's screen shows, row by row, for a terminal of a given size:
// the grid with the digits set, the six equations, the letter table, the
// message line, the keys and the time played. It only draws the state; what
// each mark means is decided in play_state.
#pragma once

#include <string>
#include <vector>

#include "play/play_state.hpp"

namespace lettercross {

// The smallest window the game is drawn in; smaller ones get a notice.
constexpr int kLeastPlayRows = 16;
constexpr int kLeastPlayColumns = 40;

struct PlayView {
  const PlayPuzzle& puzzle;
  const PlayState& state;
  std::string title;  // the puzzle file's name, as it may be shown
  long long seconds_played = 0;
};

// One text per row of the terminal, `rows` of them, none wider than
// `columns`.
std::vector<std::string> draw_play_screen(const PlayView& view, int rows, int columns);

// "4:05", or "1:02:03" from an hour on.
std::string played_time_text(long long seconds);

}  // namespace lettercross
