// What the game's screen shows, cell by cell with its attributes, for a
// terminal of a given size: the grid with the digits set and the equations
// marked on it, the six equations, the letter table, the message, the keys
// and the time played; or over it the help, the messages so far, or the
// pause. It only draws the state; what each mark means is decided in
// play_state. Every mark is in the text as well: the attributes only make
// it stand out, and a terminal without them loses nothing.
#pragma once

#include <string>
#include <vector>

#include "console/screen_copy.hpp"
#include "play/play_state.hpp"

namespace lettercross {

// The smallest window the game is drawn in; smaller ones get a notice.
constexpr int kLeastPlayRows = 16;
constexpr int kLeastPlayColumns = 40;
// From this size on, the full layout: every equation written out, the
// table wide, a legend, and the free rows for the message.
constexpr int kFullPlayRows = 24;
constexpr int kFullPlayColumns = 80;

struct PlayView {
  const PlayPuzzle& puzzle;
  const PlayState& state;
  std::string title;  // the puzzle's name, as it may be shown
  long long seconds_played = 0;
  // The terminal shows UTF-8: ✓ ✗ ≠ as they are, else in ASCII.
  bool utf8 = false;
};

struct PlayFrame {
  ScreenCopy screen;
  // How far the help or the messages can be scrolled at this size.
  int most_scroll = 0;
};

// The screen for a terminal of `rows` x `columns`; nothing drawn past its
// edges.
PlayFrame draw_play_screen(const PlayView& view, int rows, int columns);

// The frame's rows as text, trailing spaces removed.
std::vector<std::string> frame_rows(const ScreenCopy& screen);

// "4:05", or "1:02:03" from an hour on.
std::string played_time_text(long long seconds);

// The text broken into rows of at most `width` columns at spaces, never cut:
// a word longer than a row is broken inside it. Rows after the first start
// with `indent` spaces.
std::vector<std::string> wrap_text(const std::string& text, int width, int indent = 0);

}  // namespace lettercross
