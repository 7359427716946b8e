// Runs arbitrary bytes as a script of screen steps - texts (UTF-8, control
// bytes, wide characters), line ends, print zones, cursor places, erasing,
// clearing and window resizes - on a terminal of a size the bytes choose,
// from 1x1 up. Nothing may be drawn outside the terminal, the cursor stays
// on it, and a text that fits on a row is shown whole on one row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bounded_terminal.hpp"
#include "console/screen.hpp"
#include "property_check.hpp"
#include "support/utf8_locale.hpp"

namespace lettercross {
namespace screen_fuzz {

constexpr int kMaxRows = 40;
constexpr int kMaxColumns = 120;

class Script {
 public:
  explicit Script(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return bytes_.empty(); }
  int number(int limit) {
    if (bytes_.empty()) return 0;
    const int value = static_cast<unsigned char>(bytes_.front()) % limit;
    bytes_.remove_prefix(1);
    return value;
  }
  std::string_view text() {
    const auto length = static_cast<std::size_t>(number(48));
    const std::string_view piece = bytes_.substr(0, length);
    bytes_.remove_prefix(piece.size());
    return piece;
  }

 private:
  std::string_view bytes_;
};

inline bool is_plain_ascii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return !text.empty();
}

// A plain text that fits on a row ends right before the cursor, or at the
// end of a row when the cursor has gone on to the next one. Rows holding
// other characters are passed over.
inline void check_shown_whole(const MemoryTerminal& terminal, const Screen& screen, std::string_view text) {
  const auto length = static_cast<int>(text.size());
  if (!is_plain_ascii(text) || length > terminal.columns()) return;
  const auto ends_with_text = [&](int row, int end_column) {
    if (row < 1 || end_column < length) return false;
    std::string shown = terminal.row_text(row);
    // Only in a row of plain characters is each column one byte; a row
    // that holds others is not checked.
    for (const char c : shown) {
      if (c < 0x20 || c > 0x7e) return true;
    }
    shown.resize(static_cast<std::size_t>(terminal.columns()), ' ');
    return shown.compare(static_cast<std::size_t>(end_column - length), text.size(), text) == 0;
  };
  const bool whole = screen.column() > 1
                         ? ends_with_text(screen.row(), screen.column() - 1)
                         : ends_with_text(screen.row() - 1, terminal.columns()) ||
                               ends_with_text(screen.row(), terminal.columns());
  expect_property(whole, "the text \"" + std::string(text) + "\" is not shown whole on one row");
}

inline void check_screen_steps(std::string_view bytes) {
  const Utf8Locale locale;  // wide characters and combining marks too
  Script script(bytes);
  BoundedTerminal terminal(1 + script.number(kMaxRows), 1 + script.number(kMaxColumns));
  Screen screen(terminal);
  while (!script.done()) {
    switch (script.number(10)) {
      case 0: {
        const std::string_view text = script.text();
        screen.write_text(text);
        check_shown_whole(terminal, screen, text);
        break;
      }
      case 1: screen.write_raw(script.text()); break;
      case 2: screen.write_line_end(); break;
      case 3: screen.next_print_zone(); break;
      case 4: screen.clear_screen(); break;
      case 5: {
        const int row = script.number(kMaxRows + 5);
        screen.set_cursor(row, script.number(kMaxColumns + 5));
        break;
      }
      case 6: screen.erase_previous(1 + script.number(2)); break;
      case 7: {
        const int rows = 1 + script.number(kMaxRows);
        terminal.resize(rows, 1 + script.number(kMaxColumns));
        break;
      }
      case 8: screen.show_cursor(script.number(2) == 1); break;
      default: screen.leave(); break;
    }
    expect_property(screen.row() >= 1 && screen.row() <= terminal.rows() && screen.column() >= 1 &&
                        screen.column() <= terminal.columns(),
                    "the screen's cursor left the terminal");
  }
}

}  // namespace screen_fuzz
}  // namespace lettercross
