// Shows whole screens, given row by row, on the Terminal: each update sends
// only the rows that changed, in one write, and after the window changes
// size the screen is cleared and drawn again whole.
#pragma once

#include <string>
#include <vector>

#include "console/terminal.hpp"

namespace lettercross {

class FullScreen {
 public:
  explicit FullScreen(Terminal& terminal) : terminal_(terminal) {}

  // Takes any change of the window's size; the caller then draws for
  // rows() and columns(). True when the screen was blanked for a new size
  // (or for the first time) and must be drawn whole.
  bool follow_resize();
  int rows() const { return terminal_.rows(); }
  int columns() const { return terminal_.columns(); }

  // Shows `rows`, one text per row of the terminal as follow_resize left it.
  void show(const std::vector<std::string>& rows);
  // Blanks the screen, leaving the cursor at its top for the shell.
  void leave();

 private:
  Terminal& terminal_;
  std::vector<std::string> shown_;
  int shown_columns_ = 0;
};

}  // namespace lettercross
