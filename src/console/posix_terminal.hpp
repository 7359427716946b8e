// The real terminal: standard output takes the escape sequences, standard
// input gives the key bytes. Output is gathered and sent in one write when
// the program is about to wait, so each screen update arrives whole.
#pragma once

#include <string>
#include <vector>

#include "console/terminal.hpp"

namespace lettercross {

class PosixTerminal final : public Terminal {
 public:
  // Enters raw input mode and installs the signal handlers.
  PosixTerminal();
  // Sends what is left and restores the terminal's mode.
  ~PosixTerminal() override;
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  int rows() const override { return rows_; }
  int columns() const override { return columns_; }
  void put(int row, int column, std::string_view text) override;
  void scroll_up() override;
  void clear() override;
  void place_cursor(int row, int column) override;
  void show_cursor(bool visible) override;
  void flush() override;
  int read_byte(int timeout_ms) override;

 private:
  void move_to(int row, int column);
  void recover_after_resume();
  void repaint();

  int rows_ = 25;
  int columns_ = 80;
  std::string pending_;
  // What the screen shows, so it can be drawn again after a suspension,
  // during which the shell has written over it.
  std::vector<std::string> shown_;
  // Where the terminal's own cursor stands; 0 when not known.
  int cursor_row_ = 0;
  int cursor_column_ = 0;
  bool cursor_visible_ = false;
};

}  // namespace lettercross
