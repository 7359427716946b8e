// The screen for a puzzle holding a character outside its alphabet.
#pragma once

#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "puzzle/puzzle_reader.hpp"

namespace lettercross {

// Names the offending character, shows the four lines and waits for a key;
// the dialogue is then over.
void show_invalid_character_screen(Screen& screen, Keyboard& keyboard, const PuzzleLines& lines,
                                   const CharCheck& check);

}  // namespace lettercross
