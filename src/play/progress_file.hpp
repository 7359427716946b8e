// The game's progress as a small text file: the table, the undo history,
// the time played and the letters revealed, tied to the laid-out grid it
// belongs to, so a state file of another puzzle (or a damaged one) is never
// taken for this one's; and the puzzle's name, so the games kept can be
// listed (--games).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/play_state.hpp"

namespace lettercross {

struct Progress {
  PlayTable table;
  std::vector<PlayTable> undo;
  std::vector<PlayTable> redo;
  long long seconds_played = 0;
  int revealed = 0;
  // The puzzle as it was named, made absolute: "/home/ann/set.txt:2"; ""
  // when not known (a file written by version 1.1).
  std::string puzzle;
};

// The file's name, from a hash of the laid-out grid: the same puzzle in
// another file (or written with other spaces) finds the same progress.
std::string progress_file_name(const PuzzleLines& lines);

std::string progress_text(const PuzzleLines& lines, const Progress& progress);
// The progress in `text`, or nothing when the text is damaged or belongs to
// another grid.
std::optional<Progress> parse_progress(const std::string& text, const PuzzleLines& lines);

// A progress file of any grid, as --games lists it.
struct SavedGame {
  PuzzleLines lines;
  Progress progress;
};
std::optional<SavedGame> parse_saved_game(const std::string& text);

}  // namespace lettercross
