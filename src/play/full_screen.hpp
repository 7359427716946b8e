// Shows whole screens, given as frames with their attributes, on the
// terminal's alternate screen: each update sends only the rows that changed,
// in one write; after the window changes size, or on Ctrl+L, the screen is
// cleared and drawn again whole. The shell's screen comes back on leaving.
#pragma once

#include <vector>

#include "console/screen_copy.hpp"
#include "console/terminal.hpp"

namespace lettercross {

class FullScreen {
 public:
  explicit FullScreen(Terminal& terminal) : terminal_(terminal) {}

  // Takes the alternate screen, blank.
  void enter();
  // Takes any change of the window's size; the caller then draws for
  // rows() and columns(). True when the screen was blanked for a new size
  // (or for the first time) and must be drawn whole.
  bool follow_resize();
  // The next show draws every row, on a screen blanked first.
  void repaint();
  int rows() const { return terminal_.rows(); }
  int columns() const { return terminal_.columns(); }

  // Shows the frame, drawn for the size follow_resize left.
  void show(const ScreenCopy& frame);
  // Blanks the game's screen and gives the shell's back, with its cursor
  // where it was (at the top of a blank screen where the terminal has no
  // alternate screen).
  void leave();

 private:
  Terminal& terminal_;
  // Each row as last drawn, as runs of one style.
  std::vector<std::vector<StyledRun>> shown_;
  int shown_columns_ = 0;
};

}  // namespace lettercross
