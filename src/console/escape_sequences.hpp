// Every control sequence the program sends to a terminal. They are the plain
// ECMA-48 / VT100 ones that any terminal emulator understands.
#pragma once

#include <string>

namespace lettercross {

// Cursor home, then erase the whole display.
constexpr const char* kClearScreenSequence = "\x1b[H\x1b[2J";
// Erase from the cursor to the end of the display.
constexpr const char* kClearBelowSequence = "\x1b[J";
constexpr const char* kHideCursorSequence = "\x1b[?25l";
constexpr const char* kShowCursorSequence = "\x1b[?25h";
// A line feed on the bottom row scrolls the screen up by one row.
constexpr const char* kScrollAtBottomSequence = "\n";

// Cursor position (CUP), row and column counted from 1.
std::string cursor_address_sequence(int row, int column);

}  // namespace lettercross
