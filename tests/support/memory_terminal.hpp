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
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }

 private:
  ScreenCopy grid_;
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
