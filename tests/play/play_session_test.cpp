// Whole games in-process: keys on an in-memory terminal, the progress in a
// real temporary folder, every way out saving it, and a game resumed or
// started afresh from it.
#include "play/play_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/break_request.hpp"
#include "play/example_game.hpp"
#include "support/fixed_clock.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// Keeps the screen as it was just before each clearing, so the last game
// screen can be read after the game has blanked it on leaving.
class RecordingTerminal : public MemoryTerminal {
 public:
  using MemoryTerminal::MemoryTerminal;
  void clear() override {
    before_clear = screen_text();
    MemoryTerminal::clear();
  }
  std::string before_clear;
};

class PlaySessionTest : public ::testing::Test {
 protected:
  void TearDown() override { clear_break_request(); }

  struct Run {
    int status;
    std::string last_screen;
    std::string final_screen;
  };

  Run play(const std::string& keys, bool restart = false, bool press_break = false) {
    return play_in(state_folder, keys, restart, press_break);
  }

  Run play_in(const std::string& progress_folder, const std::string& keys, bool restart = false,
              bool press_break = false) {
    RecordingTerminal terminal;
    terminal.type(keys);
    if (press_break) terminal.press_break();
    // Each reading of the clock is 1.5 seconds after the one before.
    std::vector<float> readings;
    for (int i = 0; i < 200; ++i) readings.push_back(1000.0f + 1.5f * static_cast<float>(i));
    FixedClock clock(readings);
    ProgressStore store(progress_folder, puzzle.lines);
    const int status = play_game(terminal, clock, puzzle, store, PlaySetup{"p.txt", restart});
    return {status, terminal.before_clear, terminal.screen_text()};
  }

  Progress saved() {
    std::string message;
    ProgressStore store(state_folder, puzzle.lines);
    const std::optional<Progress> progress = store.load(message);
    EXPECT_TRUE(progress) << message;
    return progress.value_or(Progress{});
  }

  const PlayPuzzle puzzle = testing::example_game();
  TempFolder folder;
  const std::string state_folder = folder.file("state/lettercross");
};

TEST_F(PlaySessionTest, EveryWayOutKeepsTheProgress) {
  const struct {
    const char* way;
    std::string keys;
    bool press_break;
  } ways[] = {{"q", "a5e0q", false}, {"Esc", "a5e0\x1b", false}, {"Ctrl+C", "a5e0", true}, {"closed input", "a5e0", false}};
  for (const auto& way : ways) {
    std::filesystem::remove_all(state_folder);
    const Run run = play(way.keys, false, way.press_break);
    EXPECT_EQ(run.status, 0) << way.way;
    EXPECT_EQ(run.final_screen, "") << way.way << ": the screen is left blank for the shell";
    EXPECT_NE(run.last_screen.find(">E<  0  .  .  .  .  -  .  .  .  ."), std::string::npos) << run.last_screen;
    const Progress progress = saved();
    EXPECT_EQ(progress.table.digit[0], 5) << way.way;
    EXPECT_EQ(progress.table.digit[4], 0) << way.way;
    EXPECT_EQ(progress.undo.size(), 2u) << way.way;
    EXPECT_GT(progress.seconds_played, 0) << way.way;
  }
}

TEST_F(PlaySessionTest, AGameResumesWhereTheLastLeftAndRestartStartsAfresh) {
  play("a5e0q");
  const Run resumed = play("uq");
  EXPECT_NE(resumed.last_screen.find("HE5 x"), std::string::npos) << resumed.last_screen;
  Progress progress = saved();
  EXPECT_EQ(progress.table.digit[4], kUnset) << "undo reaches into the last game's history";
  EXPECT_EQ(progress.table.digit[0], 5);
  EXPECT_EQ(progress.redo.size(), 1u);

  const Run restarted = play("q", true);
  EXPECT_NE(restarted.last_screen.find(" HEA x   BG = DHJE"), std::string::npos) << restarted.last_screen;
  progress = saved();
  EXPECT_EQ(progress.table, PlayTable{});
  EXPECT_TRUE(progress.undo.empty());
}

TEST_F(PlaySessionTest, TheClockStopsOnceThePuzzleIsSolved) {
  const Run run = play(std::string(testing::kExampleSolutionKeys) + "a6b1vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvq");
  EXPECT_NE(run.last_screen.find("The puzzle is solved in "), std::string::npos) << run.last_screen;
  const long long solved_at = saved().seconds_played;
  const Run later = play("vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvq");
  EXPECT_EQ(saved().seconds_played, solved_at) << later.last_screen;
}

TEST_F(PlaySessionTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
  write_file(folder.file("blocked"), "");
  const std::string blocked = folder.file("blocked/lettercross");
  const std::string first = play_in(blocked, "").last_screen;
  EXPECT_NE(first.find("\nprogress is not kept: "), std::string::npos) << "said at the start: " << first;
  const Run run = play_in(blocked, "a5b1");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.last_screen.find(" HE5 x   1G = DHJE"), std::string::npos) << run.last_screen;
  EXPECT_EQ(run.last_screen.find("progress is not kept"), std::string::npos) << "not again at each change";
}

}  // namespace
}  // namespace lettercross
