// The real terminal: standard output takes the escape sequences, standard
// input gives the key bytes. Output is gathered and sent in one write when
// the program is about to wait, so each screen update arrives whole.
//
// When standard output is no terminal (a file or a pipe), the screen is
// written as plain text instead: each row once it is complete or scrolls
// off, as one line, with no escape sequence. The keys are read the same way.
#pragma once

#include <string>

#include "console/screen_copy.hpp"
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

  int rows() const override { return shown_.rows(); }
  int columns() const override { return shown_.columns(); }
  int follow_resize() override;
  void put(int row, int column, std::string_view text) override;
  void put_ascii(int row, int column, std::string_view text) override;
  void put_styled(int row, int column, std::string_view text, TextStyle style) override;
  AttributeSupport attributes() const override { return attributes_; }
  void scroll_up() override;
  void clear() override;
  void clear_from(int row, int column) override;
  void place_cursor(int row, int column) override;
  void show_cursor(bool visible) override;
  void use_alternate_screen(bool on) override;
  void flush() override;
  int read_byte(int timeout_ms) override;

  // Plain output only: the errno of the first write that failed, or 0. A
  // terminal that failed is not reported by the dialogue.
  int write_error() const { return write_error_; }
  // The errno of the first write to the terminal that failed, or 0: the
  // full-screen game reports it once the terminal is itself again.
  int terminal_write_error() const { return terminal_write_error_; }

 private:
  void move_to(int row, int column);
  void recover_after_resume();
  // Follows a window resize: the kept copy takes the new size and is drawn
  // again. Only between screen steps, so that none is drawn half and half.
  void take_new_size();
  void repaint();
  // One row of a copy that holds attributes, as repaint sends it.
  void append_styled_row(int row);
  // Plain text: writes out the rows above `row` not written yet.
  void write_rows_above(int row);
  void write_plain_row(int row);
  // The terminal's cursor has moved right by `columns` as text was drawn.
  void moved_cursor(int columns);

  const bool plain_;
  // What put_styled may show, from TERM and NO_COLOR; none for plain text.
  const AttributeSupport attributes_;
  bool alternate_screen_ = false;
  std::string pending_;
  // What the screen shows, so it can be drawn again after a suspension,
  // during which the shell has written over it, or after a resize.
  ScreenCopy shown_;
  // Where the terminal's own cursor stands; 0 when not known.
  int cursor_row_ = 0;
  int cursor_column_ = 0;
  bool cursor_visible_ = false;
  // The row last drawn on or placed at: a resize keeps it on the screen.
  int row_in_use_ = 1;
  // Rows the picture moved up in resizes not yet taken by follow_resize.
  int rows_moved_up_ = 0;
  // Plain text: how many rows from the top have been written out.
  int rows_written_ = 0;
  int write_error_ = 0;
  int terminal_write_error_ = 0;
};

}  // namespace lettercross
