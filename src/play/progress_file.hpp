// The game's progress as a small text file: the table, the undo history and
// the time played, tied to the laid-out grid it belongs to, so a state file
// of another puzzle (or a damaged one) is never taken for this one's.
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
};

// The file's name, from a hash of the laid-out grid: the same puzzle in
// another file (or written with other spaces) finds the same progress.
std::string progress_file_name(const PuzzleLines& lines);

std::string progress_text(const PuzzleLines& lines, const Progress& progress);
// The progress in `text`, or nothing when the text is damaged or belongs to
// another grid.
std::optional<Progress> parse_progress(const std::string& text, const PuzzleLines& lines);

}  // namespace lettercross
