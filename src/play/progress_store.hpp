// Where the progress of each puzzle is kept between runs, and how it is
// written so that no kill at any instant leaves a half-written file: the new
// text goes to a temporary file in the same folder, is synced, and is then
// renamed over the old one.
#pragma once

#include <optional>
#include <string>

#include "play/progress_file.hpp"

namespace lettercross {

// $XDG_STATE_HOME/lettercross, or ~/.local/state/lettercross; "" when the
// environment names neither (a relative XDG_STATE_HOME counts as unset).
std::string progress_folder(const char* xdg_state_home, const char* home);

class ProgressStore {
 public:
  // `folder` "" keeps nothing.
  ProgressStore(std::string folder, const PuzzleLines& lines);

  // The progress kept for this puzzle, if any. A file that is damaged or
  // belongs to another grid is renamed with ".bad" and said in `message`.
  std::optional<Progress> load(std::string& message);
  // Writes the progress. The first failure is said in `message`; later ones
  // are silent, and a later save that works keeps the progress again.
  void save(const Progress& progress, std::string& message);

  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  const PuzzleLines lines_;
  bool failure_said_ = false;
};

}  // namespace lettercross
