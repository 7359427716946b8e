// Where the progress of each puzzle is kept between runs, and how it is
// written so that no kill at any instant leaves a half-written file: the new
// text goes to a temporary file of its own in the same folder (made by
// mkstemp, so no other game's save and no stale file stands in its way), is
// synced, and is then renamed over the old one. While a game runs, the
// puzzle's lock file is locked, so a second game of the same puzzle is
// refused instead of writing over the first one's moves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/progress_file.hpp"

namespace lettercross {

// $XDG_STATE_HOME/lettercross, or ~/.local/state/lettercross; "" when the
// environment names neither (a relative XDG_STATE_HOME counts as unset).
std::string progress_folder(const char* xdg_state_home, const char* home);

class ProgressStore {
 public:
  // `folder` "" keeps nothing. `puzzle` is the puzzle's name as kept in the
  // file for --games.
  ProgressStore(std::string folder, const PuzzleLines& lines, std::string puzzle = "");
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Locks the puzzle's progress for this game, until the store is gone.
  // False, with the reason in `message`, when another game holds it. A
  // folder that cannot be made or written is no reason to refuse: the game
  // then plays and says that its progress is not kept.
  bool lock(std::string& message);

  // The progress kept for this puzzle, if any. A file that is damaged or
  // belongs to another grid is renamed with ".bad" and said in `message`.
  std::optional<Progress> load(std::string& message);
  // Writes the progress (with the puzzle's name). The first failure is said
  // in `message`; later ones are silent, and a later save that works keeps
  // the progress again.
  void save(Progress progress, std::string& message);

  const std::string& path() const { return path_; }

 private:
  // Temporary files a save killed half-way left behind; only while the lock
  // is held, when no other game can be saving.
  void remove_stale_temporaries();

  std::string folder_;
  std::string path_;
  const PuzzleLines lines_;
  std::string puzzle_;
  int lock_fd_ = -1;
  bool failure_said_ = false;
};

// A game kept in the folder, as --games lists it.
struct KeptGame {
  std::string file;  // the progress file's path
  SavedGame game;
  bool playing = false;  // a game holds its lock now
};
// Every progress file of the folder that can be read, in the order of their
// puzzles' names; `unreadable` counts the others.
std::vector<KeptGame> kept_games(const std::string& folder, int& unreadable);

}  // namespace lettercross
