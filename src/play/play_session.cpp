#include "play/play_session.hpp"

#include "console/break_request.hpp"
#include "console/keyboard.hpp"
#include "console/program_end.hpp"
#include "play/full_screen.hpp"
#include "play/play_hint.hpp"
#include "play/play_screen.hpp"

namespace lettercross {
namespace {

class Game {
 public:
  Game(Terminal& terminal, RunningClock& clock, const PlayPuzzle& puzzle, ProgressStore& store,
       const PlaySetup& setup)
      : keyboard_(terminal), screen_(terminal), clock_(clock), puzzle_(puzzle), store_(store), setup_(setup) {}

  int run() {
    resume();
    screen_.enter();
    try {
      bool key_taken = true;
      for (;;) {
        count_time();
        // Only what the player can see changing is drawn: after a key, a
        // new second on the clock, a new window size.
        const long long seconds = static_cast<long long>(seconds_played_);
        if (screen_.follow_resize() || key_taken || seconds != drawn_seconds_) draw();
        const std::string key = keyboard_.poll_key();
        if (break_requested()) {
          clear_break_request();
          break;
        }
        key_taken = !key.empty();
        if (!key_taken) continue;
        // Every change, undo and redo included, changes the table.
        const PlayTable before = state_.table;
        const int revealed_before = state_.revealed;
        state_ = press_key(puzzle_, std::move(state_), key);
        if (state_.hint_wanted) {
          const Step hint = hint_for(puzzle_, state_);
          state_ = show_hint(std::move(state_), hint);
        }
        if (state_.quit) break;
        if (state_.repaint) {
          state_.repaint = false;
          screen_.repaint();
        }
        if (state_.table != before || state_.revealed != revealed_before) save();
      }
    } catch (const ProgramEnd& end) {
      leave();
      return end.status;
    }
    leave();
    return 0;
  }

 private:
  void resume() {
    std::string message;
    if (!setup_.restart) {
      if (std::optional<Progress> progress = store_.load(message)) {
        state_.table = progress->table;
        state_.undo = std::move(progress->undo);
        state_.redo = std::move(progress->redo);
        state_.revealed = progress->revealed;
        seconds_played_ = static_cast<double>(progress->seconds_played);
        message = "resumed at " + played_time_text(progress->seconds_played) + "; --restart starts afresh";
      }
    }
    if (!setup_.notice.empty()) message = message.empty() ? setup_.notice : setup_.notice + "; " + message;
    say(message);
    last_reading_ = clock_.seconds();
    // Saved at once: a restart is kept, and a folder that cannot be written
    // is said before the first move.
    save();
  }

  void say(const std::string& message) {
    state_.message = message;
    keep_message(state_);
  }

  // The clock stands while the game is paused or solved; a suspension the
  // clock itself leaves out.
  void count_time() {
    const double now = clock_.seconds();
    const bool stands = state_.overlay == Overlay::kPaused || is_solved(puzzle_, state_.table);
    if (!stands && now > last_reading_) seconds_played_ += now - last_reading_;
    last_reading_ = now;
  }

  void draw() {
    drawn_seconds_ = static_cast<long long>(seconds_played_);
    const PlayView view{puzzle_, state_, setup_.title, drawn_seconds_, setup_.utf8};
    const PlayFrame frame = draw_play_screen(view, screen_.rows(), screen_.columns());
    // A scroll past the end is taken back, so the next key moves at once.
    if (state_.scroll > frame.most_scroll) state_.scroll = frame.most_scroll;
    screen_.show(frame.screen);
  }

  void save() {
    // The puzzle's name the store adds.
    Progress progress;
    progress.table = state_.table;
    progress.undo = state_.undo;
    progress.redo = state_.redo;
    progress.seconds_played = static_cast<long long>(seconds_played_);
    progress.revealed = state_.revealed;
    std::string failure;
    store_.save(progress, failure);
    if (failure.empty()) return;
    say(state_.message.empty() ? failure : state_.message + "; " + failure);
  }

  void leave() {
    count_time();
    save();
    screen_.leave();
  }

  Keyboard keyboard_;
  FullScreen screen_;
  RunningClock& clock_;
  const PlayPuzzle& puzzle_;
  ProgressStore& store_;
  const PlaySetup& setup_;
  PlayState state_;
  double seconds_played_ = 0;
  double last_reading_ = 0;
  long long drawn_seconds_ = -1;
};

}  // namespace

int play_game(Terminal& terminal, RunningClock& clock, const PlayPuzzle& puzzle, ProgressStore& store,
              const PlaySetup& setup) {
  return Game(terminal, clock, puzzle, store, setup).run();
}

}  // namespace lettercross
