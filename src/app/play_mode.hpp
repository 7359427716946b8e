// --play: a puzzle solved by the player on the terminal, with the progress
// kept between runs. The puzzle file is only read.
#pragma once

#include <ostream>

#include "app/options.hpp"
#include "play/play_state.hpp"

namespace lettercross {

// The puzzle of options.files.front(), ready to play; or nothing, with the
// reason on `err` and the exit status in `status`: 3 when the file cannot
// be read or checked, 1 when the puzzle has no solution or several, or only
// the search can solve it.
std::optional<PlayPuzzle> load_play_puzzle(const std::string& file_name, std::ostream& err, int& status);

}  // namespace lettercross
