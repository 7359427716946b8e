// The one seam between the program and a real terminal. The screen model
// decides what goes where; a Terminal only draws it and hands over bytes.
#pragma once

#include <string_view>

#include "console/text_style.hpp"

namespace lettercross {

constexpr int kNoByte = -1;      // nothing waiting (yet)
constexpr int kEndOfInput = -2;  // the input is closed: nothing will ever come

class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual int rows() const = 0;
  virtual int columns() const = 0;

  // Takes any change of the window's size since the last call: rows() and
  // columns() give the new size from here on, and what was shown is drawn
  // again, moved up by the returned number of rows where fewer rows would
  // otherwise have lost the row in use.
  virtual int follow_resize() { return 0; }

  // Draws text at row/column (both from 1); the text never runs past the
  // last column, so no terminal's own wrapping rules come into play. Each
  // character is drawn as display_text says.
  virtual void put(int row, int column, std::string_view text) = 0;
  // The same for text known to hold printable ASCII only, that fits on the
  // row: a byte a column, nothing left to check or measure.
  virtual void put_ascii(int row, int column, std::string_view text) { put(row, column, text); }
  // The same as put, with text attributes; a terminal that shows none draws
  // the text plain. Only the play screen asks for them: the dialogue's
  // screens draw plain text, which sends no attribute at all.
  virtual void put_styled(int row, int column, std::string_view text, TextStyle style) {
    (void)style;
    put(row, column, text);
  }
  // The attributes put_styled can show here; the caller need not ask, as
  // put_styled drops what cannot be shown.
  virtual AttributeSupport attributes() const { return AttributeSupport::kNone; }
  // Moves every row up by one; the bottom row becomes blank.
  virtual void scroll_up() = 0;
  // Blanks the whole screen.
  virtual void clear() = 0;
  // Blanks the row from `column` on, and every row below it.
  virtual void clear_from(int row, int column) = 0;
  // Where the visible text cursor stands, and whether it is shown.
  virtual void place_cursor(int row, int column) = 0;
  virtual void show_cursor(bool visible) = 0;
  // The full-screen game draws on the terminal's alternate screen, so the
  // shell's screen is kept aside and shown again as it was when the game
  // ends or is suspended. Entering gives a blank screen; leaving shows the
  // shell's screen with its cursor where it was.
  virtual void use_alternate_screen(bool on) { (void)on; }
  // Sends whatever has been gathered since the last flush.
  virtual void flush() = 0;

  // One input byte, waiting at most timeout_ms (0: do not wait); kNoByte
  // when none came in time, kEndOfInput once the input is closed.
  virtual int read_byte(int timeout_ms) = 0;
};

}  // namespace lettercross
