// --play: a puzzle solved by the player on the terminal, with the progress
// kept between runs; and --games, the list of the games kept. The puzzle
// file is only read.
#pragma once

#include <ostream>

#include "app/options.hpp"
#include "play/play_state.hpp"
#include "puzzle/puzzle_address.hpp"

namespace lettercross {

// The puzzle `address` names (a file, or "FILE:N" for one of a set), ready
// to play; or nothing, with the reason on `err` and the exit status in
// `status`: 3 when the file cannot be read or checked, 1 when the puzzle
// has no solution or several, or only the search can solve it. `where`, when
// given, takes what the address named.
std::optional<PlayPuzzle> load_play_puzzle(const std::string& address, std::ostream& err, int& status,
                                           AddressedPuzzle* where = nullptr);

// The reason --play cannot run with these standard streams, or "": the keys
// come from standard input and the screen goes to standard output, so both
// must be the terminal, and the puzzle cannot come from standard input.
std::string play_refusal(const std::string& address, bool input_is_terminal, bool output_is_terminal);

// The saved games of `folder`, one line each: letters set, time played and
// the puzzle; the words when there is none.
void write_games_list(const std::string& folder, std::ostream& out);

}  // namespace lettercross
