#include "console/screen.hpp"

#include <string>

#include "console/break_request.hpp"
#include "console/program_end.hpp"

namespace lettercross {

Screen::Screen(Terminal& terminal) : terminal_(terminal) {}

void Screen::write_text(std::string_view text) {
  obey_termination_request();
  if (break_requested()) end_on_request();
  const int rest_of_row = width() - column_ + 1;
  const int length = static_cast<int>(text.size());
  if (length > rest_of_row && length <= width()) write_line_end();
  put_chars(text);
}

void Screen::write_raw(std::string_view text) { put_chars(text); }

void Screen::make_pending_scroll() {
  if (!scroll_pending_) return;
  terminal_.scroll_up();
  scroll_pending_ = false;
  row_ = height();
  column_ = 1;
}

void Screen::put_chars(std::string_view text) {
  while (!text.empty()) {
    make_pending_scroll();
    const std::size_t room = static_cast<std::size_t>(width() - column_ + 1);
    const std::string_view piece = text.substr(0, room);
    terminal_.put(row_, column_, piece);
    text.remove_prefix(piece.size());
    column_ += static_cast<int>(piece.size());
    if (column_ > width()) {
      column_ = 1;
      if (row_ == height()) {
        scroll_pending_ = true;
      } else {
        ++row_;
      }
    }
  }
}

void Screen::write_line_end() {
  make_pending_scroll();
  column_ = 1;
  if (row_ == height()) {
    terminal_.scroll_up();
  } else {
    ++row_;
  }
}

void Screen::erase_previous() {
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

void Screen::next_print_zone() {
  constexpr int kZoneWidth = 14;
  const int step = kZoneWidth - (column_ - 1) % kZoneWidth;
  const int zone_start = column_ + step;
  // Counted from 0, the zone must leave a whole zone's width on the row.
  if ((zone_start - 1) + kZoneWidth >= width()) {
    write_line_end();
  } else {
    put_chars(std::string(static_cast<std::size_t>(step), ' '));
  }
}

void Screen::clear_screen() {
  terminal_.clear();
  row_ = 1;
  column_ = 1;
  scroll_pending_ = false;
}

void Screen::set_cursor(int row, int column) {
  row_ = row;
  column_ = column;
  scroll_pending_ = false;
}

void Screen::show_cursor(bool visible) {
  if (visible) {
    make_pending_scroll();
    terminal_.place_cursor(row_, column_);
  }
  terminal_.show_cursor(visible);
}

void Screen::flush() { terminal_.flush(); }

void Screen::leave() {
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
