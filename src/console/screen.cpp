#include "console/screen.hpp"

#include <algorithm>
#include <string>

#include "console/break_request.hpp"
#include "console/display_text.hpp"
#include "console/program_end.hpp"

namespace lettercross {

Screen::Screen(Terminal& terminal)
    : terminal_(terminal), known_height_(terminal.rows()), known_width_(terminal.columns()) {}

bool Screen::follow_resize() {
  const int moved_up = terminal_.follow_resize();
  if (moved_up == 0 && height() == known_height_ && width() == known_width_) return false;
  rows_moved_up_ += moved_up;
  known_height_ = height();
  known_width_ = width();
  if (scroll_pending_) {
    scroll_pending_ = false;
    column_ = 1;
    ++row_;
  }
  row_ = std::max(1, row_ - moved_up);
  // A cursor past the new right edge goes on at the start of the next row,
  // so nothing is written over what the row already shows.
  if (column_ > width()) {
    column_ = 1;
    ++row_;
  }
  for (; row_ > height(); --row_) scroll_up();
  return true;
}

void Screen::scroll_up() {
  terminal_.scroll_up();
  ++rows_moved_up_;
}

void Screen::before_text() {
  obey_termination_request();
  if (break_requested()) end_on_request();
  follow_resize();
}

void Screen::write_text(std::string_view text) {
  before_text();
  const bool ascii = is_printable_ascii(text);
  const int rest_of_row = width() - column_ + 1;
  const int length = ascii ? static_cast<int>(text.size()) : display_width(text);
  if (length > rest_of_row && length <= width()) write_line_end();
  if (ascii) {
    put_ascii(text);
  } else {
    put_chars(text);
  }
}

void Screen::write_line(const ComposedLine& line) {
  before_text();
  // Pieces that all fit on the rest of the row meet no fit check on the
  // way: drawn at once they end where they would one by one.
  if (line.printable_ascii() && static_cast<int>(line.text().size()) <= width() - column_ + 1) {
    put_ascii(line.text());
    return;
  }
  for (std::size_t index = 0; index < line.piece_count(); ++index) write_text(line.piece(index));
}

void Screen::write_raw(std::string_view text) {
  follow_resize();
  put_chars(text);
}

void Screen::make_pending_scroll() {
  if (!scroll_pending_) return;
  scroll_up();
  scroll_pending_ = false;
  row_ = height();
  column_ = 1;
}

void Screen::wrap() {
  column_ = 1;
  if (row_ == height()) {
    scroll_pending_ = true;
  } else {
    ++row_;
  }
}

void Screen::put_ascii(std::string_view text) {
  while (!text.empty()) {
    make_pending_scroll();
    const auto room = static_cast<std::size_t>(width() - column_ + 1);
    const std::string_view piece = text.substr(0, room);
    terminal_.put_ascii(row_, column_, piece);
    text.remove_prefix(piece.size());
    column_ += static_cast<int>(piece.size());
    if (column_ > width()) wrap();
  }
}

void Screen::put_chars(std::string_view text) {
  // Nearly all text is plain: a byte a column, no decoding needed.
  if (is_printable_ascii(text)) {
    put_ascii(text);
    return;
  }
  std::string piece;
  int piece_column = 0;
  const auto send_piece = [&] {
    if (!piece.empty()) terminal_.put(row_, piece_column, piece);
    piece.clear();
  };
  for (Glyph glyph : glyphs_of(text)) {
    // Too wide for any row of a one-column terminal.
    if (glyph.width > width()) glyph = {kUnshownCharacter, 1};
    if (column_ + glyph.width - 1 > width()) {
      // A wide character that does not fit on the rest of the row starts
      // the next one, as on a terminal.
      send_piece();
      wrap();
    }
    if (piece.empty()) {
      make_pending_scroll();
      piece_column = column_;
    }
    piece += glyph.bytes;
    column_ += glyph.width;
    if (column_ > width()) {
      send_piece();
      wrap();
    }
  }
  send_piece();
}

void Screen::write_whole_line(const ComposedLine& line) {
  write_line(line);
  // The window's size was taken for the line's text, and only the terminal's
  // next step can take another.
  end_line();
}

void Screen::write_line_end() {
  follow_resize();
  end_line();
}

void Screen::end_line() {
  make_pending_scroll();
  column_ = 1;
  if (row_ == height()) {
    scroll_up();
  } else {
    ++row_;
  }
}

void Screen::erase_previous(int columns) {
  follow_resize();
  for (int i = 0; i < columns; ++i) {
    int row = row_;
    int column = column_ - 1;
    if (scroll_pending_) {
      row = height();
      column = width();
    } else if (column < 1) {
      if (row == 1) return;
      --row;
      column = width();
    }
    scroll_pending_ = false;
    row_ = row;
    column_ = column;
    terminal_.put(row, column, " ");
  }
}

void Screen::next_print_zone() {
  follow_resize();
  constexpr int kZoneWidth = 14;
  const int step = kZoneWidth - (column_ - 1) % kZoneWidth;
  const int zone_start = column_ + step;
  // Counted from 0, the zone must leave a whole zone's width on the row.
  if ((zone_start - 1) + kZoneWidth >= width()) {
    write_line_end();
  } else {
    put_ascii(std::string(static_cast<std::size_t>(step), ' '));
  }
}

void Screen::clear_screen() {
  follow_resize();
  terminal_.clear();
  row_ = 1;
  column_ = 1;
  scroll_pending_ = false;
}

void Screen::clear_from(int row, int column) {
  follow_resize();
  set_cursor(row, column);
  terminal_.clear_from(row_, column_);
}

void Screen::set_cursor(int row, int column) {
  follow_resize();
  row_ = std::clamp(row, 1, height());
  column_ = std::clamp(column, 1, width());
  scroll_pending_ = false;
}

void Screen::show_cursor(bool visible) {
  follow_resize();
  if (visible) {
    make_pending_scroll();
    terminal_.place_cursor(row_, column_);
  }
  terminal_.show_cursor(visible);
}

void Screen::flush() { terminal_.flush(); }

void Screen::leave() {
  follow_resize();
  if (scroll_pending_) {
    make_pending_scroll();
  } else if (column_ != 1) {
    write_line_end();
  }
  terminal_.place_cursor(row_, column_);
  terminal_.show_cursor(true);
  terminal_.flush();
}

}  // namespace lettercross
