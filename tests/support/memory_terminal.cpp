#include "support/memory_terminal.hpp"

#include <stdexcept>

#include "console/break_request.hpp"

namespace lettercross {

MemoryTerminal::MemoryTerminal(int rows, int columns)
    : rows_(rows), columns_(columns), grid_(rows, std::string(columns, ' ')) {}

void MemoryTerminal::put(int row, int column, std::string_view text) {
  if (row < 1 || row > rows_ || column < 1 || column - 1 + static_cast<int>(text.size()) > columns_) {
    throw std::logic_error("text drawn outside the screen at row " + std::to_string(row) +
                           ", column " + std::to_string(column));
  }
  grid_[row - 1].replace(column - 1, text.size(), text);
}

void MemoryTerminal::scroll_up() {
  grid_.erase(grid_.begin());
  grid_.emplace_back(columns_, ' ');
  ++scroll_count_;
}

void MemoryTerminal::clear() {
  for (std::string& row : grid_) row.assign(columns_, ' ');
}

void MemoryTerminal::place_cursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

namespace {
constexpr int kBreakMark = -100;
}  // namespace

int MemoryTerminal::read_byte(int timeout_ms) {
  if (keys_.empty()) return kEndOfInput;
  const int byte = keys_.front();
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
  for (const char c : bytes) keys_.push_back(static_cast<unsigned char>(c));
}

std::string MemoryTerminal::row_text(int row) const {
  const std::string& text = grid_.at(row - 1);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string MemoryTerminal::screen_text() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= rows_; ++row) rows.push_back(row_text(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace lettercross
