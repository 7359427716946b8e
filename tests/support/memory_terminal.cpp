/*
 * Stands in for a real terminal by drawing into a ScreenCopy and answering reads from a queue of
 * scripted keys. The drawing, clearing and scrolling calls also record the row in use, which
 * follow_resize hands to the grid. A resize is only noted at first and takes effect when the
 * program calls follow_resize. While the alternate screen is on, the shell's screen waits in
 * kept_.
 */
#include "support/memory_terminal.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "console/break_request.hpp"
#include "console/display_text.hpp"

namespace lettercross {

MemoryTerminal::MemoryTerminal(int rows, int columns) : grid_(rows, columns) {}

int MemoryTerminal::follow_resize() {
  if (new_rows_ == 0) return 0;
  // Only the shown grid is resized here; kept_ catches up when the alternate screen is left.
  const int moved_up = grid_.resize(new_rows_, new_columns_, row_in_use_);
  new_rows_ = 0;
  // With row 20 in use and 5 rows moved up, row 15 is in use afterwards, held within 1 to rows().
  row_in_use_ = std::max(1, std::min(row_in_use_ - moved_up, rows()));
  return moved_up;
}

void MemoryTerminal::resize(int rows, int columns) {
  new_rows_ = rows;
  new_columns_ = columns;
}

void MemoryTerminal::put(int row, int column, std::string_view text) {
  // Columns count from 1, so the sum is the last column touched: on 80 columns, 5 cells from
  // column 76 give 75 + 5 = 80 and fit, from column 77 they give 81 and throw.
  if (row < 1 || row > rows() || column < 1 || column - 1 + display_width(text) > columns()) {
    throw std::logic_error("text drawn outside the screen at row " + std::to_string(row) +
                           ", column " + std::to_string(column));
  }
  std::string drawn;
  grid_.put(row, column, text, drawn);
  row_in_use_ = row;
}

void MemoryTerminal::put_styled(int row, int column, std::string_view text, TextStyle style) {
  if (row < 1 || row > rows() || column < 1 || column - 1 + display_width(text) > columns()) {
    throw std::logic_error("text drawn outside the screen at row " + std::to_string(row) +
                           ", column " + std::to_string(column));
  }
  std::string drawn;
  grid_.put(row, column, text, drawn, supported_style(style, attributes_));
  row_in_use_ = row;
}

void MemoryTerminal::use_alternate_screen(bool on) {
  // A second switch on would copy the alternate screen over kept_ and lose the shell's.
  if (on == alternate_on_) return;
  alternate_on_ = on;
  if (on) {
    kept_ = grid_;
    grid_ = ScreenCopy(rows(), columns());
  } else {
    // The shell's screen takes the window's size of now.
    kept_.resize(rows(), columns(), kept_.rows());
    grid_ = kept_;
    kept_ = ScreenCopy(1, 1);
  }
}

bool MemoryTerminal::any_styles() const {
  for (int row = 1; row <= rows(); ++row) {
    for (int column = 1; column <= columns(); ++column) {
      if (!style_at(row, column).plain()) return true;
    }
  }
  return false;
}

std::string MemoryTerminal::main_screen_text() const {
  if (!alternate_on_) return screen_text();
  std::vector<std::string> lines;
  for (int row = 1; row <= kept_.rows(); ++row) lines.push_back(kept_.row_text(row));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void MemoryTerminal::scroll_up() {
  grid_.scroll_up();
  row_in_use_ = rows();
  ++scroll_count_;
}

void MemoryTerminal::clear() {
  grid_.clear();
  row_in_use_ = 1;
}

void MemoryTerminal::clear_from(int row, int column) {
  grid_.clear_from(row, column);
  row_in_use_ = row;
}

void MemoryTerminal::place_cursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
  row_in_use_ = row;
}

namespace {
// Negative, so it differs from the key bytes, which type queues as 0 to 255.
constexpr int kBreakMark = -100;
}  // namespace

int MemoryTerminal::read_byte(int timeout_ms) {
  if (keys_.empty()) return kEndOfInput;
  const int byte = keys_.front();
  // Under a timeout of 0 the mark stays in front and holds back the keys behind it.
  if (byte == kBreakMark) {
    // The user presses Ctrl+C while the program waits, not while it is
    // still taking in the keys typed before.
    if (timeout_ms == 0) return kNoByte;
    keys_.pop_front();
    request_break();
    return kNoByte;
  }
  keys_.pop_front();
  return byte;
}

void MemoryTerminal::press_break() { keys_.push_back(kBreakMark); }

void MemoryTerminal::type(const std::string& bytes) {
  // Without the cast, where char is signed, byte 156 of a UTF-8 character would become 156 - 256 =
  // -100, the break mark.
  for (const char c : bytes) keys_.push_back(static_cast<unsigned char>(c));
}

std::string MemoryTerminal::row_text(int row) const {
  if (row < 1 || row > rows()) throw std::out_of_range("no row " + std::to_string(row));
  return grid_.row_text(row);
}

std::string MemoryTerminal::screen_text() const {
  std::vector<std::string> lines;
  for (int row = 1; row <= rows(); ++row) lines.push_back(row_text(row));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace lettercross
