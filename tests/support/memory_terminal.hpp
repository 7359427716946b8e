// A terminal in memory for tests: a character grid, a cursor and a queue of
// key bytes. When the queue runs dry the input counts as closed, so a test
// whose key script ends early finishes instead of hanging.
#pragma once

#include <deque>
#include <string>

#include "console/screen_copy.hpp"
#include "console/terminal.hpp"

namespace lettercross {

class MemoryTerminal : public Terminal {
 public:
  explicit MemoryTerminal(int rows = 25, int columns = 80);

  int rows() const override { return grid_.rows(); }
  int columns() const override { return grid_.columns(); }
  int follow_resize() override;
  void put(int row, int column, std::string_view text) override;
  void put_styled(int row, int column, std::string_view text, TextStyle style) override;
  AttributeSupport attributes() const override { return attributes_; }
  void use_alternate_screen(bool on) override;
  void scroll_up() override;
  void clear() override;
  void clear_from(int row, int column) override;
  void place_cursor(int row, int column) override;
  void show_cursor(bool visible) override { cursor_visible_ = visible; }
  void flush() override {}
  int read_byte(int timeout_ms) override;

  // The window takes a new size, as the user drags it; the program sees it
  // at its next step.
  void resize(int rows, int columns);
  // Queues keys as the bytes a terminal would send.
  void type(const std::string& bytes);
  // Queues a Ctrl+C, pressed once the program waits for the keys after it.
  void press_break();
  // Row 1 to rows(), trailing spaces removed.
  std::string row_text(int row) const;
  // The whole screen, one line per row, trailing empty rows removed.
  std::string screen_text() const;
  int scroll_count() const { return scroll_count_; }
  // The style a cell was drawn in (row and column from 1).
  TextStyle style_at(int row, int column) const { return grid_.style_at(row, column); }
  // Whether any cell of the screen shown now has attributes.
  bool any_styles() const;
  // What the terminal shows, as set by TERM and NO_COLOR for a real one.
  void set_attributes(AttributeSupport attributes) { attributes_ = attributes; }
  bool alternate_screen_on() const { return alternate_on_; }
  // The shell's screen, whether shown now or kept aside.
  std::string main_screen_text() const;
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }

 private:
  ScreenCopy grid_;
  // The screen not shown: the shell's while the alternate one is.
  ScreenCopy kept_{1, 1};
  bool alternate_on_ = false;
  AttributeSupport attributes_ = AttributeSupport::kFull;
  int new_rows_ = 0;  // the size of a resize not yet followed, 0 when none
  int new_columns_ = 0;
  int row_in_use_ = 1;
  std::deque<int> keys_;
  int scroll_count_ = 0;
  bool cursor_visible_ = true;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
};

}  // namespace lettercross
