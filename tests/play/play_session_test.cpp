// Whole games in-process: keys on an in-memory terminal, the progress in a
// real temporary folder, every way out saving it, a game resumed or started
// afresh from it, the alternate screen taken and given back, the attributes
// as the terminal can show them, and the clock standing while paused.
#include "play/play_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/break_request.hpp"
#include "play/example_game.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// A game's clock for tests: each reading `step` seconds after the one before.
class SteppingClock : public RunningClock {
 public:
  explicit SteppingClock(double step) : step_(step) {}
  // Time moves only when it is read, so the seconds of a game depend on the number of readings and
  // not on the machine's speed. The step is added first: with 1.5 the first reading is 1001.5.
  double seconds() override { return now_ += step_; }

 private:
  double step_;
  double now_ = 1000;
};

// Keeps the screen as it was just before each clearing, so the last game
// screen can be read after the game has blanked it on leaving.
class RecordingTerminal : public MemoryTerminal {
 public:
  using MemoryTerminal::MemoryTerminal;
  // Copies text, styles and the alternate-screen flag before the base class wipes the cells. A
  // later clearing overwrites the copy, so after a game it holds the screen before the last one.
  void clear() override {
    before_clear = screen_text();
    styles.clear();
    for (int row = 1; row <= rows(); ++row) {
      std::vector<TextStyle> cells;
      for (int column = 1; column <= columns(); ++column) cells.push_back(style_at(row, column));
      styles.push_back(cells);
    }
    alternate_when_cleared = alternate_screen_on();
    MemoryTerminal::clear();
  }
  // The style of a cell (from 1) just before the last clearing.
  TextStyle style_before_clear(int row, int column) const {
    // Needs an earlier clear() and a cell inside the terminal, as the indexes are not checked.
    return styles[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  // Looks at colours alone; bold, underline and reverse do not count, so a terminal without colour
  // may still show those.
  bool any_colour_before_clear() const {
    for (const auto& cells : styles) {
      for (const TextStyle style : cells) {
        if (style.colour() != TextStyle::kDefaultColour) return true;
      }
    }
    return false;
  }
  std::string before_clear;
  std::vector<std::vector<TextStyle>> styles;
  bool alternate_when_cleared = false;
};

// Plays whole games over one temporary folder. A second game within a test finds what the first
// one saved, unless the test removes the folder in between.
class PlaySessionTest : public ::testing::Test {
 protected:
  // The request is not held by the terminal that raised it and would outlive the test, reaching
  // the next game played in this process.
  void TearDown() override { clear_break_request(); }

  // What can be seen of a game after it has returned: last_screen is the game's screen just before
  // it was blanked, final_screen what the terminal holds at the end.
  struct Run {
    int status;
    std::string last_screen;
    std::string final_screen;
    bool alternate_at_end;
  };

  Run play(const std::string& keys, bool restart = false, bool press_break = false) {
    return play_in(state_folder, keys, restart, press_break);
  }

  // Terminal, clock and store are new for each run, so the folder is the one link between two
  // runs. The keys are queued before the game starts; when they run out the input counts as
  // closed, which ends the game too, so `keys` need not end in `q`.
  Run play_in(const std::string& progress_folder, const std::string& keys, bool restart = false,
              bool press_break = false) {
    RecordingTerminal terminal;
    terminal.type(keys);
    if (press_break) terminal.press_break();
    // Each reading of the clock is 1.5 seconds after the one before.
    SteppingClock clock(1.5);
    ProgressStore store(progress_folder, puzzle.lines);
    const int status = play_game(terminal, clock, puzzle, store, PlaySetup{"p.txt", restart, false, ""});
    return {status, terminal.before_clear, terminal.screen_text(), terminal.alternate_screen_on()};
  }

  // Loads through a store of its own, so the values come from the folder and not from the finished
  // game. If nothing loads, the test is marked failed and goes on with an empty Progress, as the
  // optional has no value to read.
  Progress saved() {
    std::string message;
    ProgressStore store(state_folder, puzzle.lines);
    const std::optional<Progress> progress = store.load(message);
    EXPECT_TRUE(progress) << message;
    return progress.value_or(Progress{});
  }

  const PlayPuzzle puzzle = testing::example_game();
  TempFolder folder;
  // Must stay declared after `folder`, which its initialiser asks for the path.
  const std::string state_folder = folder.file("state/lettercross");
};

TEST_F(PlaySessionTest, EveryWayOutKeepsTheProgress) {
  const struct {
    const char* way;
    std::string keys;
    bool press_break;
  } ways[] = {{"q", "a5e0q", false}, {"Esc", "a5e0\x1b", false}, {"Ctrl+C", "a5e0", true}, {"closed input", "a5e0", false}};
  for (const auto& way : ways) {
    // Each way out begins without progress, so the two undo steps counted below are this run's
    // own.
    std::filesystem::remove_all(state_folder);
    const Run run = play(way.keys, false, way.press_break);
    EXPECT_EQ(run.status, 0) << way.way;
    EXPECT_EQ(run.final_screen, "") << way.way << ": the shell's screen as it was";
    EXPECT_FALSE(run.alternate_at_end) << way.way;
    EXPECT_NE(run.last_screen.find(">E<  0  .  .  .  .  -  .  .  .  ."), std::string::npos) << run.last_screen;
    const Progress progress = saved();
    // The table is indexed by letter in the order a to h, j, k: 0 is A and 4 is E.
    EXPECT_EQ(progress.table.digit[0], 5) << way.way;
    EXPECT_EQ(progress.table.digit[4], 0) << way.way;
    EXPECT_EQ(progress.undo.size(), 2u) << way.way;
    EXPECT_GT(progress.seconds_played, 0) << way.way;
  }
}

TEST_F(PlaySessionTest, TheGameIsOnTheAlternateScreenAndTheShellsComesBack) {
  RecordingTerminal terminal(24, 80);
  // These lines are put on the ordinary screen before the game starts; anything the game drew
  // outside the alternate screen would show up in the comparison at the end.
  terminal.put(1, 1, "$ echo earlier");
  terminal.put(2, 1, "earlier");
  terminal.put(3, 1, "$ lettercross --play p.txt");
  terminal.type("a5q");
  SteppingClock clock(1.5);
  ProgressStore store(state_folder, puzzle.lines);
  EXPECT_EQ(play_game(terminal, clock, puzzle, store, PlaySetup{"p.txt", false, false, ""}), 0);
  EXPECT_TRUE(terminal.alternate_when_cleared) << "drawn on the alternate screen";
  EXPECT_NE(terminal.before_clear.find(" HE5 x"), std::string::npos) << terminal.before_clear;
  EXPECT_FALSE(terminal.alternate_screen_on());
  EXPECT_EQ(terminal.screen_text(), "$ echo earlier\nearlier\n$ lettercross --play p.txt\n");
}

TEST_F(PlaySessionTest, AttributesAreDrawnAsTheTerminalCanShowThem) {
  const auto play_on = [&](AttributeSupport support) {
    RecordingTerminal terminal(25, 80);
    terminal.set_attributes(support);
    // A5 and E0 set, E selected; then a clash: C = 5.
    terminal.type("a5e0c5eq");
    SteppingClock clock(1.5);
    // Without this the second and third runs would resume the first one's game, and their screens
    // could not be compared with its screen.
    std::filesystem::remove_all(state_folder);
    ProgressStore store(state_folder, puzzle.lines);
    play_game(terminal, clock, puzzle, store, PlaySetup{"p.txt", false, false, ""});
    return terminal;
  };
  const RecordingTerminal full = play_on(AttributeSupport::kFull);
  ASSERT_NE(full.before_clear.find("   H05 x   BG = DHJ0"), std::string::npos) << full.before_clear;
  ASSERT_NE(full.before_clear.find("  >E<  0  "), std::string::npos) << full.before_clear;
  // Row 3 of the screen: "   H05 x": A's 5 (a clash with C's) at column 6,
  // E's 0 (selected) at column 5.
  EXPECT_EQ(full.style_before_clear(3, 6), TextStyle(TextStyle::kBold, TextStyle::kRed)) << "a clash";
  EXPECT_EQ(full.style_before_clear(3, 5), TextStyle(TextStyle::kBold | TextStyle::kReverse)) << "selected, set";
  EXPECT_EQ(full.style_before_clear(3, 4), kPlainStyle) << "a letter not set";
  EXPECT_TRUE(full.style_before_clear(8, 41).has(TextStyle::kReverse)) << "the selected letter in the table";
  EXPECT_TRUE(full.any_colour_before_clear());

  const RecordingTerminal no_colour = play_on(AttributeSupport::kNoColour);
  // The whole text can be compared, the time included, because the clock steps alike in each run
  // and the keys are the same.
  EXPECT_EQ(no_colour.before_clear, full.before_clear) << "the same text";
  EXPECT_FALSE(no_colour.any_colour_before_clear()) << "NO_COLOR";
  EXPECT_EQ(no_colour.style_before_clear(3, 5), TextStyle(TextStyle::kBold | TextStyle::kReverse));

  const RecordingTerminal dumb = play_on(AttributeSupport::kNone);
  EXPECT_EQ(dumb.before_clear, full.before_clear) << "every mark is in the text too";
  EXPECT_EQ(dumb.style_before_clear(3, 5), kPlainStyle) << "TERM=dumb";
}

TEST_F(PlaySessionTest, ThePauseStopsTheClock) {
  // Each loop reads the clock once, 1.5 s after the last reading: 6 keys
  // and the end make 10.5 s; the 1.5 s while paused are not played.
  play("a5p1vq");
  const Progress paused = saved();
  EXPECT_EQ(paused.seconds_played, 9);
  // A is still selected when `1` ends the pause; had the key reached the game as well, A would now
  // be 1.
  EXPECT_EQ(paused.table.digit[0], 5) << "the key that ends the pause does nothing else";
  EXPECT_EQ(paused.table.digit[1], kUnset);
  // Otherwise the second game would go on from the 9 seconds already saved.
  std::filesystem::remove_all(state_folder);
  play("a5vvvq");
  // Seven readings of 1.5 seconds make 10.5, which is kept as 10 whole seconds.
  EXPECT_EQ(saved().seconds_played, 10) << "the same keys without the pause";
}

TEST_F(PlaySessionTest, AGameResumesWhereTheLastLeftAndRestartStartsAfresh) {
  play("a5e0q");
  const long long seconds = saved().seconds_played;
  const Run back = play("q");
  // Five keys and the end make 6 x 1.5 = 9 seconds, a single digit, which is why "0:0" can stand
  // before it; more keys would need another text.
  EXPECT_NE(back.last_screen.find("\nresumed at 0:0" + std::to_string(seconds) + "; --restart starts afresh"),
            std::string::npos)
      << back.last_screen;
  // The run before pressed just `q` and saved table and history again, so `u` still finds the step
  // that set E to 0.
  const Run resumed = play("uq");
  EXPECT_NE(resumed.last_screen.find("HE5 x"), std::string::npos) << resumed.last_screen;
  Progress progress = saved();
  EXPECT_EQ(progress.table.digit[4], kUnset) << "undo reaches into the last game's history";
  EXPECT_EQ(progress.table.digit[0], 5);
  EXPECT_EQ(progress.redo.size(), 1u);

  // The saved game is passed over and then replaced: what is loaded afterwards is an empty table
  // without history.
  const Run restarted = play("q", true);
  EXPECT_NE(restarted.last_screen.find(" HEA x   BG = DHJE"), std::string::npos) << restarted.last_screen;
  progress = saved();
  EXPECT_EQ(progress.table, PlayTable{});
  EXPECT_TRUE(progress.undo.empty());
}

TEST_F(PlaySessionTest, TheClockStopsOnceThePuzzleIsSolved) {
  // More digits are typed after the solving key, and the last screen still says solved, so they do
  // not reopen the game.
  const Run run = play(std::string(testing::kExampleSolutionKeys) + "a6b1vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvq");
  EXPECT_NE(run.last_screen.find("The puzzle is solved in "), std::string::npos) << run.last_screen;
  const long long solved_at = saved().seconds_played;
  // If the clock still ran, this many keys at 1.5 seconds each would add about a minute.
  const Run later = play("vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvq");
  EXPECT_EQ(saved().seconds_played, solved_at) << later.last_screen;
}

TEST_F(PlaySessionTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
  // A plain file stands where a folder would be needed, so nothing can be created beneath it,
  // whatever rights the user has.
  write_file(folder.file("blocked"), "");
  const std::string blocked = folder.file("blocked/lettercross");
  // With no keys the game ends straight away, and the message given at the start is still on its
  // last screen.
  const std::string first = play_in(blocked, "").last_screen;
  EXPECT_NE(first.find("\nprogress is not kept: "), std::string::npos) << "said at the start: " << first;
  const Run run = play_in(blocked, "a5b1");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.last_screen.find(" HE5 x   1G = DHJE"), std::string::npos) << run.last_screen;
  // The keys' own messages have replaced the notice, and changes that could not be saved did not
  // bring it back.
  EXPECT_EQ(run.last_screen.find("progress is not kept"), std::string::npos) << "not again at each change";
}

}  // namespace
}  // namespace lettercross
