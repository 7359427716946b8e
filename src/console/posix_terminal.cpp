#include "console/posix_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "console/escape_sequences.hpp"
#include "console/terminal_mode.hpp"

namespace lettercross {
namespace {

// Large screen updates are sent before they pile up without end.
constexpr std::size_t kFlushThreshold = 64 * 1024;

void write_all(const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t written = ::write(STDOUT_FILENO, data.data() + done, data.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A terminal that has gone away takes nothing more; the program still
    // ends in its orderly way.
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace

PosixTerminal::PosixTerminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  }
  shown_.assign(static_cast<std::size_t>(rows_), std::string(static_cast<std::size_t>(columns_), ' '));
  install_signal_handlers();
  enter_raw_mode();
  show_cursor(false);
}

PosixTerminal::~PosixTerminal() {
  flush();
  restore_terminal_mode();
}

void PosixTerminal::recover_after_resume() {
  if (!take_resumed_flag()) return;
  repaint();
  pending_ += cursor_visible_ ? kShowCursorSequence : kHideCursorSequence;
}

void PosixTerminal::repaint() {
  const int row_before = cursor_row_;
  const int column_before = cursor_column_;
  pending_ += kClearScreenSequence;
  for (int row = 1; row <= rows_; ++row) {
    const std::string& text = shown_[static_cast<std::size_t>(row - 1)];
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    pending_ += cursor_address_sequence(row, 1);
    pending_.append(text, 0, end + 1);
  }
  // The cursor goes back where it stood, where the line input expects it.
  cursor_row_ = 0;
  if (row_before != 0) move_to(row_before, column_before);
}

void PosixTerminal::move_to(int row, int column) {
  recover_after_resume();
  if (row == cursor_row_ && column == cursor_column_) return;
  pending_ += cursor_address_sequence(row, column);
  cursor_row_ = row;
  cursor_column_ = column;
}

void PosixTerminal::put(int row, int column, std::string_view text) {
  move_to(row, column);
  // Text from a puzzle file or a typed name may hold control bytes; sent as
  // they are, they would move the cursor or start escape sequences. Bytes
  // above 127 would be read as UTF-8, several bytes to one column, and the
  // cursor the program keeps (one column a byte) would drift from the real one.
  std::string& shown_row = shown_[static_cast<std::size_t>(row - 1)];
  std::size_t place = static_cast<std::size_t>(column - 1);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char drawn = (byte < 0x20 || byte >= 0x7f) ? '?' : c;
    pending_ += drawn;
    if (place < shown_row.size()) shown_row[place++] = drawn;
  }
  cursor_column_ += static_cast<int>(text.size());
  // After the last column terminals differ on where the cursor is.
  if (cursor_column_ > columns_) cursor_row_ = 0;
  if (pending_.size() >= kFlushThreshold) flush();
}

void PosixTerminal::scroll_up() {
  move_to(rows_, 1);
  pending_ += kScrollAtBottomSequence;
  shown_.erase(shown_.begin());
  shown_.emplace_back(static_cast<std::size_t>(columns_), ' ');
}

void PosixTerminal::clear() {
  recover_after_resume();
  pending_ += kClearScreenSequence;
  cursor_row_ = 1;
  cursor_column_ = 1;
  for (std::string& row : shown_) row.assign(row.size(), ' ');
}

void PosixTerminal::place_cursor(int row, int column) { move_to(row, column); }

void PosixTerminal::show_cursor(bool visible) {
  recover_after_resume();
  cursor_visible_ = visible;
  pending_ += visible ? kShowCursorSequence : kHideCursorSequence;
}

void PosixTerminal::flush() {
  recover_after_resume();
  if (pending_.empty()) return;
  write_all(pending_);
  pending_.clear();
}

int PosixTerminal::read_byte(int timeout_ms) {
  if (timeout_ms > 0) flush();
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&input, 1, timeout_ms);
  if (ready <= 0) return kNoByte;  // timed out, or a signal woke us
  unsigned char byte = 0;
  const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
  if (got == 1) return byte;
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return kNoByte;
  return kEndOfInput;
}

}  // namespace lettercross
