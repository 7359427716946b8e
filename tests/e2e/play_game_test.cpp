// --play in a real terminal: the built program in tmux, keys typed as a
// player types them, the screen read back; the progress kept in a real state
// folder between runs, and the puzzle file never touched.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::string kPuzzle = "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";

// The screen without its top row, where the clock may move on meanwhile.
std::string below_time(const std::string& screen) { return screen.substr(screen.find('\n')); }

class PlayGame : public ::testing::Test {
 protected:
  void SetUp() override { write_file(puzzle_, kPuzzle); }

  void TearDown() override { EXPECT_EQ(read_file(puzzle_), kPuzzle) << "the puzzle file is never written"; }

  // Starts the game and waits for its first screen.
  void start(const std::vector<std::string>& options = {}) {
    std::vector<std::string> command = {"env", "LC_ALL=C", "XDG_STATE_HOME=" + state_.path(), LETTERCROSS_BINARY,
                                        "--play"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back("p.txt");
    terminal_.start(command);
    terminal_.wait_for(" time ");
  }

  // Leaves with `key` and checks the terminal is handed back as it was.
  void leave(const std::string& key) {
    terminal_.press(key);
    EXPECT_EQ(terminal_.wait_for_shell(), 0);
    EXPECT_TRUE(terminal_.terminal_settings_restored())
        << "before: " << terminal_.settings_before() << "after:  " << terminal_.settings_after();
    EXPECT_TRUE(terminal_.cursor_visible());
  }

  TempFolder folder_;
  TempFolder state_;
  std::string puzzle_ = folder_.file("p.txt");
  ProgramTerminal terminal_{folder_.path()};
};

TEST_F(PlayGame, SetsDigitsVerifiesAndGivesHintsThatApply) {
  start();
  terminal_.wait_for(" HEA x   BG = DHJE");
  terminal_.wait_for(">A<  .  .  .  .  .  .  .  .  .  .");
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x   BG = DHJE");
  terminal_.wait_for(">A<  .  .  .  .  .  5  .  .  .  .");
  terminal_.wait_for(" B   .  .  .  .  .  -  .  .  .  .");

  terminal_.type("f3v");
  terminal_.wait_for("1 set digit is wrong");
  terminal_.press("BSpace");
  terminal_.type("v");
  terminal_.wait_for("all set digits are right");

  terminal_.type("?");
  terminal_.wait_until(
      [](const std::string& screen) {
        return screen.find("\nRow ") != std::string::npos || screen.find("\nColumn ") != std::string::npos ||
               screen.find(" lead a number, so B != 0") != std::string::npos;
      },
      "a hint naming an equation or a rule");
  terminal_.type("!");
  terminal_.wait_for("hint applied");
  terminal_.type("u");
  terminal_.wait_for("undone");
  leave("q");
}

TEST_F(PlayGame, TheSolutionIsSolvedAndProgressComesBackUnlessRestarted) {
  start();
  terminal_.type("a5b1c7d3e0f9g6h2j8k4");
  terminal_.wait_for("The puzzle is solved in ");
  terminal_.wait_for(" 205 x   16 = 3280");
  leave("q");

  start();
  terminal_.wait_for(" 205 x   16 = 3280");
  terminal_.wait_for("The puzzle is solved in ");
  leave("Escape");

  start({"--restart"});
  terminal_.wait_for(" HEA x   BG = DHJE");
  leave("q");
  start();
  terminal_.wait_for(" HEA x   BG = DHJE");
  leave("q");
}

TEST_F(PlayGame, AResizeRedrawsTheWholeScreen) {
  start();
  terminal_.type("a5x3");
  terminal_.wait_for("3 ruled out for A");
  const std::string before = terminal_.screen();

  terminal_.resize(40, 16);
  terminal_.wait_for_row(2, " HE5 x   BG = DHJE      0123456789");
  terminal_.wait_for_row(3, "   +      x      -   >A<...x.5....");
  terminal_.resize(30, 10);
  terminal_.wait_for_row(1, "enlarge the window to 40x16 or");
  terminal_.resize(80, 25);
  terminal_.wait_until([&](const std::string& screen) { return below_time(screen) == below_time(before); },
                       "the screen as before");
  leave("q");
}

TEST_F(PlayGame, CtrlCRestoresTheTerminalAndKeepsTheProgress) {
  start();
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  leave("C-c");
  start();
  terminal_.wait_for(" HE5 x");
  leave("q");
}

TEST_F(PlayGame, ATerminationSignalEndsTheGameInOrder) {
  start();
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  ASSERT_EQ(::kill(terminal_.program_pid(), SIGTERM), 0);
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + SIGTERM);
  EXPECT_TRUE(terminal_.terminal_settings_restored());
  EXPECT_TRUE(terminal_.cursor_visible());
  start();
  terminal_.wait_for(" HE5 x");
  leave("q");
}

TEST_F(PlayGame, SuspendedWithCtrlZItDrawsTheGameAgainAfterFg) {
  start();
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  const std::string before = terminal_.screen();
  terminal_.press("C-z");
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + SIGTSTP) << "the shell has the game stopped";
  EXPECT_TRUE(terminal_.cursor_visible());

  terminal_.type("fg");
  terminal_.press("Enter");
  terminal_.wait_for_cursor(false);
  terminal_.wait_until([&](const std::string& screen) { return below_time(screen) == below_time(before); },
                       "the game drawn again");
  terminal_.type("b1");
  terminal_.wait_for(" HE5 x   1G = DHJE");
  leave("q");
}

}  // namespace
}  // namespace lettercross::e2e
