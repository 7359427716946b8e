// What the user sees after a solution: only the time at first, then - on
// request - single letters, and at last the whole problem and solution.
#pragma once

#include <string>

#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// True when the user chooses to continue the search ("c" at the last
// prompt), false for any other key there. A break or a closed input still
// ends the program (ProgramEnd) wherever it comes.
bool show_result_screens(Screen& screen, Keyboard& keyboard, const PuzzleLines& lines,
                         const std::string& file_name, const DigitTable& digits, float elapsed);

}  // namespace lettercross
