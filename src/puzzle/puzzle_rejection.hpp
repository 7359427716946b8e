// A puzzle the program cannot work with at all - a row it cannot lay out, or
// a file far too large to be a puzzle - is refused before its file is
// touched, with a screen that says which line is wrong.
#pragma once

#include <string>

#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace lettercross {

struct PuzzleRejection {
  int line = 0;         // 1 to 4: which of the four puzzle lines
  std::string text;     // the line as read
  std::string problem;  // what is wrong with it, in plain words
};

// Shows the refusal and waits for a key; the dialogue is then over.
void show_rejection_screen(Screen& screen, Keyboard& keyboard, const PuzzleRejection& rejection);

}  // namespace lettercross
