// Every control sequence the program sends to a terminal. They are the plain
// ECMA-48 / VT100 ones that any terminal emulator understands.
#pragma once

#include <string>

#include "console/text_style.hpp"

namespace lettercross {

// Cursor home, then erase the whole display.
constexpr const char* kClearScreenSequence = "\x1b[H\x1b[2J";
// Erase from the cursor to the end of the display.
constexpr const char* kClearBelowSequence = "\x1b[J";
constexpr const char* kHideCursorSequence = "\x1b[?25l";
constexpr const char* kShowCursorSequence = "\x1b[?25h";
// The alternate screen (xterm's 1049: the cursor saved, a blank screen of
// its own), and back to the shell's screen with the cursor as it was. The
// attributes are reset before leaving, so none spills onto the shell's text.
constexpr const char* kEnterAlternateScreenSequence = "\x1b[?1049h";
constexpr const char* kLeaveAlternateScreenSequence = "\x1b[m\x1b[?1049l";
// Every attribute off (SGR 0).
constexpr const char* kPlainStyleSequence = "\x1b[m";
// A line feed on the bottom row scrolls the screen up by one row.
constexpr const char* kScrollAtBottomSequence = "\n";

// Cursor position (CUP), row and column counted from 1.
std::string cursor_address_sequence(int row, int column);
// Select graphic rendition: every attribute off, then those of `style`.
std::string style_sequence(TextStyle style);

}  // namespace lettercross
