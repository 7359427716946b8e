// The screen model: the cursor, and every rule of writing - the fit check,
// wrapping at the right edge, the scroll deferred on the bottom row, print
// zones and line ends. It keeps the cursor itself and tells the terminal only
// what to draw, so every screen can be checked on an in-memory terminal.
//
// Columns are counted as the user sees them (a wide character takes two),
// nothing is ever drawn outside the terminal whatever its size, and when the
// terminal changes size the model follows it before its next step.
#pragma once

#include <string_view>

#include "console/composed_line.hpp"
#include "console/terminal.hpp"
#include "console/text_sink.hpp"

namespace lettercross {

class Screen : public TextSink {
 public:
  explicit Screen(Terminal& terminal);

  // Acts on a pending break first; moves to a fresh row before a text that
  // would not fit on the rest of this one but fits on a whole row.
  void write_text(std::string_view text) override;
  // Writes each piece of the line as write_text would, one after another;
  // the line's own end is not written.
  void write_line(const ComposedLine& line);
  // write_line, then write_line_end.
  void write_whole_line(const ComposedLine& line);
  // Always moves down a row, even from column 1.
  void write_line_end() override;
  // Writes at the cursor with no fit check and no break check: the prompt and
  // echo of the line input, and the fatal error report.
  void write_raw(std::string_view text);
  // Takes back the `columns` columns before the cursor (the line input's
  // Backspace, for a character that wide).
  void erase_previous(int columns = 1);

  void next_print_zone();
  void clear_screen();
  // Blanks the screen from that place on, to its end, and puts the cursor
  // there.
  void clear_from(int row, int column);
  // Moves the cursor; a place beyond a small terminal's edge is taken as its
  // last row or column.
  void set_cursor(int row, int column);

  // The visible text cursor follows the model's cursor while it is shown.
  void show_cursor(bool visible);
  // Sends the gathered output; before waiting for a key and at the end.
  void flush();
  // At the end of the program: leaves the terminal's cursor at the start of
  // a fresh row, so nothing written later covers what the program showed.
  void leave();

  // Takes a change of the terminal's size: the cursor stays with the text
  // it stood at, and on the screen. True when the size or the picture's
  // place changed.
  bool follow_resize();
  // How many rows the picture has moved up so far, by scrolling or by a
  // resize, so a place on the screen can be followed.
  int rows_moved_up() const { return rows_moved_up_; }

  int row() const { return row_; }
  int column() const { return column_; }
  int width() const { return terminal_.columns(); }
  int height() const { return terminal_.rows(); }

 private:
  // What every text write does first: acts on a pending termination or
  // break, and takes a new window size.
  void before_text();
  void put_chars(std::string_view text);
  void put_ascii(std::string_view text);
  void make_pending_scroll();
  // The line end once the window's size has been taken.
  void end_line();
  // The cursor moves to the start of the next row, the scroll deferred on
  // the bottom row.
  void wrap();
  void scroll_up();

  Terminal& terminal_;
  int row_ = 1;
  int column_ = 1;
  // The last column of the bottom row has been written: the cursor belongs at
  // the start of a row that appears only when the next character does.
  bool scroll_pending_ = false;
  int rows_moved_up_ = 0;
  // The size the cursor was last placed for.
  int known_height_;
  int known_width_;
};

}  // namespace lettercross
