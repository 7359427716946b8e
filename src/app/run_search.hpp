// The search as the user lives it: progress lines while it runs, a report
// and the result dialogue at each solution, the end-of-search message.
#pragma once

#include <string>

#include "console/clock.hpp"
#include "console/keyboard.hpp"
#include "console/regular_file.hpp"
#include "console/screen.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// Returns when the dialogue is over: the user stopped at a solution, or the
// search ran out and a key was pressed after its message. The reports go to
// the file `file_name` stood for when it was read, or fail.
void run_search(Screen& screen, Keyboard& keyboard, Clock& clock, const PuzzleGrid& grid,
                const PuzzleLines& lines, const std::string& file_name, const FileIdentity& file_identity,
                float start_time);

}  // namespace lettercross
