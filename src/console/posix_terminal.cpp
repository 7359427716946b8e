#include "console/posix_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "console/escape_sequences.hpp"
#include "console/terminal_mode.hpp"
#include "files/files.hpp"

namespace lettercross {
namespace {

// Large screen updates are sent before they pile up without end.
constexpr std::size_t kFlushThreshold = 64 * 1024;
// Plain text has no updates to keep whole: it goes out in chunks this size,
// so a long run holds no more of it than this.
constexpr std::size_t kPlainChunk = 4 * 1024;
// The size when the output is no terminal, or one that tells none.
constexpr int kDefaultRows = 25;
constexpr int kDefaultColumns = 80;

// Returns the errno of a failed write, or 0 when all was written.
int write_all(const std::string& data) { return lettercross::write_all(real_file_system(), STDOUT_FILENO, data); }

bool window_size(int& rows, int& columns) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

ScreenCopy starting_screen(bool plain) {
  int rows = kDefaultRows;
  int columns = kDefaultColumns;
  if (!plain) window_size(rows, columns);
  return ScreenCopy(rows, columns);
}

}  // namespace

PosixTerminal::PosixTerminal()
    : plain_(!isatty(STDOUT_FILENO)),
      attributes_(plain_ ? AttributeSupport::kNone : attribute_support(std::getenv("TERM"), std::getenv("NO_COLOR"))),
      shown_(starting_screen(plain_)) {
  // Room for one chunk and the row that passes its end, or for a screen
  // update; taken once, so the buffer never grows by copying itself.
  pending_.reserve(plain_ ? kPlainChunk + 1024 : kFlushThreshold);
  install_signal_handlers();
  enter_raw_mode();
  show_cursor(false);
}

PosixTerminal::~PosixTerminal() {
  flush();
  restore_terminal_mode();
}

void PosixTerminal::recover_after_resume() {
  if (!take_resumed_flag() || plain_) return;
  repaint();
  pending_ += cursor_visible_ ? kShowCursorSequence : kHideCursorSequence;
}

void PosixTerminal::take_new_size() {
  if (!take_resized_flag() || plain_) return;
  int rows = 0;
  int columns = 0;
  if (!window_size(rows, columns) || (rows == shown_.rows() && columns == shown_.columns())) return;
  const int dropped = shown_.resize(rows, columns, row_in_use_);
  rows_moved_up_ += dropped;
  row_in_use_ = std::max(1, std::min(row_in_use_ - dropped, rows));
  if (cursor_row_ != 0) {
    cursor_row_ = std::max(1, std::min(cursor_row_ - dropped, rows));
    cursor_column_ = std::min(cursor_column_, columns);
  }
  repaint();
}

int PosixTerminal::follow_resize() {
  take_new_size();
  const int moved_up = rows_moved_up_;
  rows_moved_up_ = 0;
  return moved_up;
}

void PosixTerminal::repaint() {
  const int row_before = cursor_row_;
  const int column_before = cursor_column_;
  pending_ += kClearScreenSequence;
  for (int row = 1; row <= shown_.rows(); ++row) {
    const std::size_t before = pending_.size();
    pending_ += cursor_address_sequence(row, 1);
    const std::size_t text_from = pending_.size();
    if (shown_.has_styles()) {
      append_styled_row(row);
    } else {
      shown_.append_row_text(row, pending_);
    }
    // A blank row is left as the clear made it.
    if (pending_.size() == text_from) pending_.resize(before);
  }
  // The cursor goes back where it stood, where the line input expects it.
  cursor_row_ = 0;
  if (row_before != 0) move_to(row_before, column_before);
}

void PosixTerminal::append_styled_row(int row) {
  std::vector<StyledRun> runs = shown_.styled_runs(row);
  // Trailing blanks are left as the clear made them.
  while (!runs.empty() && runs.back().style.plain()) {
    std::string& text = runs.back().text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) break;
    runs.pop_back();
  }
  for (const StyledRun& run : runs) {
    if (run.style.plain()) {
      pending_ += run.text;
    } else {
      pending_ += style_sequence(run.style) + run.text + kPlainStyleSequence;
    }
  }
}

void PosixTerminal::move_to(int row, int column) {
  recover_after_resume();
  row_in_use_ = row;
  if (plain_) {
    write_rows_above(row);
    return;
  }
  if (row == cursor_row_ && column == cursor_column_) return;
  pending_ += cursor_address_sequence(row, column);
  cursor_row_ = row;
  cursor_column_ = column;
}

void PosixTerminal::write_rows_above(int row) {
  for (; rows_written_ < row - 1; ++rows_written_) write_plain_row(rows_written_ + 1);
}

void PosixTerminal::write_plain_row(int row) {
  shown_.append_row_text(row, pending_);
  pending_ += '\n';
  if (pending_.size() >= kPlainChunk) flush();
}

void PosixTerminal::put(int row, int column, std::string_view text) {
  // The screen model never asks for more; a terminal is never written
  // outside its edges whatever it is asked.
  if (row < 1 || row > shown_.rows() || column < 1 || column > shown_.columns()) return;
  move_to(row, column);
  if (plain_) {
    std::string unsent;
    shown_.put(row, column, text, unsent);
    return;
  }
  moved_cursor(shown_.put(row, column, text, pending_));
}

void PosixTerminal::put_ascii(int row, int column, std::string_view text) {
  if (row < 1 || row > shown_.rows() || column < 1 ||
      column - 1 + static_cast<int>(text.size()) > shown_.columns()) {
    put(row, column, text);
    return;
  }
  move_to(row, column);
  shown_.put_ascii(row, column, text);
  if (plain_) return;
  pending_.append(text);
  moved_cursor(static_cast<int>(text.size()));
}

void PosixTerminal::put_styled(int row, int column, std::string_view text, TextStyle style) {
  style = supported_style(style, attributes_);
  if (style.plain() || plain_) {
    put(row, column, text);
    return;
  }
  if (row < 1 || row > shown_.rows() || column < 1 || column > shown_.columns()) return;
  move_to(row, column);
  pending_ += style_sequence(style);
  // The attributes are taken off again at once: nothing else the terminal
  // draws or blanks (a clear fills with the current background) takes them.
  const int columns = shown_.put(row, column, text, pending_, style);
  pending_ += kPlainStyleSequence;
  moved_cursor(columns);
}

void PosixTerminal::use_alternate_screen(bool on) {
  if (plain_ || on == alternate_screen_) return;
  recover_after_resume();
  alternate_screen_ = on;
  // Noted before entering and after leaving: a Ctrl+Z between the two steps
  // then leaves at most a screen the shell writes over, never the shell's
  // screen taken for the game's.
  if (on) note_alternate_screen(true);
  pending_ += on ? kEnterAlternateScreenSequence : kLeaveAlternateScreenSequence;
  flush();
  if (!on) note_alternate_screen(false);
  // Either screen's content is not the copy's: the alternate one starts
  // blank, the shell's is what the shell left.
  shown_.clear();
  cursor_row_ = 0;
  row_in_use_ = 1;
}

void PosixTerminal::moved_cursor(int columns) {
  cursor_column_ += columns;
  // After the last column terminals differ on where the cursor is.
  if (cursor_column_ > shown_.columns()) cursor_row_ = 0;
  if (pending_.size() >= kFlushThreshold) flush();
}

void PosixTerminal::scroll_up() {
  if (plain_) {
    recover_after_resume();
    if (rows_written_ == 0) {
      write_plain_row(1);
    } else {
      --rows_written_;
    }
  } else {
    move_to(shown_.rows(), 1);
    pending_ += kScrollAtBottomSequence;
  }
  row_in_use_ = shown_.rows();
  shown_.scroll_up();
}

void PosixTerminal::clear() {
  recover_after_resume();
  if (plain_) {
    // What the screen showed is written out before it goes.
    write_rows_above(shown_.last_used_row() + 1);
    rows_written_ = 0;
  } else {
    pending_ += kClearScreenSequence;
    cursor_row_ = 1;
    cursor_column_ = 1;
  }
  row_in_use_ = 1;
  shown_.clear();
}

void PosixTerminal::clear_from(int row, int column) {
  if (row < 1 || row > shown_.rows() || column < 1 || column > shown_.columns()) return;
  move_to(row, column);
  shown_.clear_from(row, column);
  if (!plain_) pending_ += kClearBelowSequence;
}

void PosixTerminal::place_cursor(int row, int column) { move_to(row, column); }

void PosixTerminal::show_cursor(bool visible) {
  recover_after_resume();
  cursor_visible_ = visible;
  if (!plain_) pending_ += visible ? kShowCursorSequence : kHideCursorSequence;
}

void PosixTerminal::flush() {
  recover_after_resume();
  if (pending_.empty()) return;
  // A terminal that has gone away takes nothing more, and the program still
  // ends in its orderly way. Plain output is a file or a pipe whose loss the
  // caller reports, and after its first failure nothing more is tried.
  if (write_error_ == 0) {
    const int error = write_all(pending_);
    if (plain_) {
      write_error_ = error;
    } else if (terminal_write_error_ == 0) {
      terminal_write_error_ = error;
    }
  }
  pending_.clear();
}

int PosixTerminal::read_byte(int timeout_ms) {
  if (timeout_ms > 0) {
    // A resize while the program waits for a key is drawn at once.
    take_new_size();
    flush();
  }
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
