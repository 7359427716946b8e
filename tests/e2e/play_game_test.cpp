// --play in a real terminal: the built program in tmux, keys typed as a
// player types them, the screen read back; the progress kept in a real state
// folder between runs, and the puzzle file never touched. The game is on the
// alternate screen: the shell's lines are there again after it and during a
// Ctrl+Z; its highlights follow TERM and NO_COLOR, its signs the locale.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <thread>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

// Runs the built program's --play mode in a terminal and judges it by the screen text, the exit
// status, the terminal settings and the progress it saves. The fixture gives a test its own puzzle
// folder and state folder, and games started through its command helper share that state, so a
// later run in the same test continues an earlier one. Tests wait for expected text after typing
// keys, because the program draws in its own time. A shared leaving helper also checks the
// terminal that is handed back, and the puzzle file is compared with its starting text after each
// test.
const std::string kPuzzle = "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";
// Two puzzles of one file, as --generate writes a set.
const std::string kSet =
    "DHFA x E = HGDC\n:   +   -\nA + FKJJ = FKJB\nHGD + FKGD = EKFA\n\n"
    "BGFE x B = HCEA\n:   +   -\nD x DEDH = FDFA\nGFKA + DEBD = CDGJ\n";

// The screen without its top row, where the clock may move on meanwhile.
std::string below_time(const std::string& screen) { return screen.substr(screen.find('\n')); }

// The time played the top row shows, in seconds; -1 when it shows none.
int shown_seconds(const std::string& screen) {
  const std::string top = screen.substr(0, screen.find('\n'));
  // The last " time " counts, so the same word earlier in the row, in a file name for instance, is
  // not taken for the clock.
  const std::size_t at = top.rfind(" time ");
  if (at == std::string::npos) return -1;
  // Skips the six characters of " time ". From "1:05 ..." the minutes give 60 and the seconds 5,
  // so 65 is returned; atoi stops at the first character that is no digit, so text after the clock
  // does no harm.
  const std::string time = top.substr(at + 6);
  const std::size_t colon = time.find(':');
  if (colon == std::string::npos) return -1;
  return std::atoi(time.substr(0, colon).c_str()) * 60 + std::atoi(time.substr(colon + 1).c_str());
}

// Whether a line of `lines` is exactly `line`.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  // The whole row must match: a shell line with leftovers of the game behind it does not count as
  // found.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PlayGame : public ::testing::Test {
 protected:
  void SetUp() override { write_file(puzzle_, kPuzzle); }

  // Runs after the test body even when an ASSERT ended it early, so a write to the puzzle file
  // shows up whichever way the game was left.
  void TearDown() override { EXPECT_EQ(read_file(puzzle_), kPuzzle) << "the puzzle file is never written"; }

  // The command that plays `puzzle` with the test's state folder, in the
  // C locale unless `environment` says otherwise.
  std::vector<std::string> play_command(const std::vector<std::string>& options = {},
                                        const std::vector<std::string>& environment = {"LC_ALL=C"},
                                        const std::string& puzzle = "p.txt") {
    // env takes its NAME=VALUE settings before the program name, so the variables go in first,
    // then the binary and its options, and the puzzle last. Setting XDG_STATE_HOME keeps the games
    // out of the real user's state folder.
    std::vector<std::string> command = {"env", "XDG_STATE_HOME=" + state_.path()};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {LETTERCROSS_BINARY, "--play"});
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(puzzle);
    return command;
  }

  // Starts the game and waits for its first screen.
  void start(const std::vector<std::string>& options = {}) {
    terminal_.start(play_command(options));
    // The clock's label shows that the game has drawn, so keys typed from here on reach the game
    // and not the shell.
    terminal_.wait_for(" time ");
  }

  // tmux reports alternate_on as "1" while the pane shows the alternate screen.
  bool alternate_screen_on() { return terminal_.pane_flag("alternate_on") == "1"; }

  // Leaves with `key` and checks the terminal is handed back as it was.
  void leave(const std::string& key) {
    // The key is given by its tmux name, such as "Escape" or "C-c". Status 0 is expected for each
    // key passed here, Ctrl+C included: it is a normal way to leave, unlike a termination signal.
    terminal_.press(key);
    EXPECT_EQ(terminal_.wait_for_shell(), 0);
    EXPECT_TRUE(terminal_.terminal_settings_restored())
        << "before: " << terminal_.settings_before() << "after:  " << terminal_.settings_after();
    EXPECT_TRUE(terminal_.cursor_visible());
  }

  // The folders must stay declared before the members below: members are initialised in this
  // order, and both the puzzle path and the terminal take their value from folder_. Destruction
  // runs the other way, so the terminal goes before its folder.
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
  // The columns stand for the digits 0 to 9, so the 5 set for A is in the sixth. The row of B then
  // has "-" in that same column, since 5 is taken.
  terminal_.wait_for(">A<  .  .  .  .  .  5  .  .  .  .");
  terminal_.wait_for(" B   .  .  .  .  .  -  .  .  .  .");

  // In the solution A is 5 and F is 9, so of the two set digits only F3 is wrong. Backspace then
  // takes F3 away, and the same check finds nothing wrong.
  terminal_.type("f3v");
  terminal_.wait_for("1 set digit is wrong");
  terminal_.press("BSpace");
  terminal_.type("v");
  terminal_.wait_for("all set digits are right");

  terminal_.type("?");
  terminal_.wait_until(
      [](const std::string& screen) {
        // Which hint comes first is left open: one that begins a line with "Row " or "Column ", or
        // the rule that a leading letter is not 0, will do.
        return screen.find("\nRow ") != std::string::npos || screen.find("\nColumn ") != std::string::npos ||
               screen.find(" lead a number, so B != 0") != std::string::npos;
      },
      "a hint naming an equation or a rule");
  terminal_.type("!");
  terminal_.wait_for("hint applied: ");
  terminal_.type("u");
  terminal_.wait_for("undone: ");
  leave("q");
}

TEST_F(PlayGame, TheSolutionIsSolvedAndProgressComesBackUnlessRestarted) {
  start();
  // Ten letter and digit pairs, the full solution. The first row, HEA x BG = DHJE, becomes 205 x
  // 16 = 3280.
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
  // Started without --restart this time: the empty grid must still be there, which shows that the
  // restart replaced the saved solution and did not just hide it for one run.
  start();
  terminal_.wait_for(" HEA x   BG = DHJE");
  leave("q");
}

TEST_F(PlayGame, AResizeRedrawsTheWholeScreen) {
  start();
  // "x3" rules 3 out for the selected letter A. The resized screens thus have both a set digit and
  // a ruled out one to keep.
  terminal_.type("a5x3");
  terminal_.wait_for("3 ruled out for A");
  const std::string before = terminal_.screen();

  terminal_.resize(40, 16);
  terminal_.wait_for_row(2, " HE5 x   BG = DHJE" + std::string(8, ' ') + "0123456789");
  // The narrow layout has one character per digit: in "...x.5...." the x is at place 3 and the 5
  // at place 5, counted from 0.
  terminal_.wait_for_row(3, "   +      x      -" + std::string(5, ' ') + ">A<...x.5....");
  terminal_.resize(30, 10);
  // The window is 30 columns wide and this part of the message is exactly 30 characters, so it
  // fills the row.
  terminal_.wait_for_row(1, "enlarge the window to 40x16 or");
  terminal_.resize(80, 25);
  // Waits instead of comparing at once, as the redraw follows the resize with some delay. The top
  // row is left out because its clock has moved on.
  terminal_.wait_until([&](const std::string& screen) { return below_time(screen) == below_time(before); },
                       "the screen as before");
  leave("q");
}

TEST_F(PlayGame, CtrlCRestoresTheTerminalAndKeepsTheProgress) {
  start();
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  // Leaves with status 0; the next run must then show A = 5 without any key typed.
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
  // A shell reports a program ended by a signal as 128 plus its number, here 128 + 15 = 143. The
  // digit typed before the signal must still be saved.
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
  EXPECT_FALSE(alternate_screen_on()) << "the shell's own screen while the game is stopped";
  EXPECT_EQ(terminal_.screen().find(" HE5 x"), std::string::npos) << "no game on the shell's screen";

  terminal_.type("fg");
  terminal_.press("Enter");
  // A hidden cursor is the sign that the game has the terminal back from the shell.
  terminal_.wait_for_cursor(false);
  terminal_.wait_until([&](const std::string& screen) { return below_time(screen) == below_time(before); },
                       "the game drawn again");
  // A redrawn screen alone would not prove that keys are read again, so one more digit is set
  // after fg.
  terminal_.type("b1");
  terminal_.wait_for(" HE5 x   1G = DHJE");
  leave("q");
}

TEST_F(PlayGame, TheShellsScreenIsKeptAndComesBackAfterTheGame) {
  // Puts a line on the shell's screen before the game, to be looked for each time a game has
  // ended.
  terminal_.type("echo earlier line");
  terminal_.press("Enter");
  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  start();
  EXPECT_TRUE(alternate_screen_on()) << "the game is on the alternate screen";
  EXPECT_EQ(terminal_.screen().find("earlier line"), std::string::npos);
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  leave("q");
  EXPECT_FALSE(alternate_screen_on());
  const std::vector<std::string> rows = terminal_.rows();
  EXPECT_TRUE(has_line(rows, "earlier line")) << join_lines(rows);
  EXPECT_EQ(join_lines(rows).find(" HE5 x"), std::string::npos) << "nothing of the game is left: " << join_lines(rows);

  // Ctrl+C and a termination signal give the shell's screen back too.
  start();
  leave("C-c");
  EXPECT_FALSE(alternate_screen_on());
  EXPECT_TRUE(has_line(terminal_.rows(), "earlier line"));
  start();
  ASSERT_EQ(::kill(terminal_.program_pid(), SIGHUP), 0);
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + SIGHUP);
  EXPECT_FALSE(alternate_screen_on());
  EXPECT_TRUE(terminal_.cursor_visible());
  EXPECT_TRUE(has_line(terminal_.rows(), "earlier line"));
}

TEST_F(PlayGame, TheClockStandsWhileSuspendedAndWhilePaused) {
  start();
  terminal_.press("C-z");
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + SIGTSTP);
  // A clock that ran on while the program was stopped would show at least 6 seconds afterwards;
  // the limit of 5 leaves room for the time really played before and after the stop.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  terminal_.type("fg");
  terminal_.press("Enter");
  terminal_.wait_for(" HEA x");
  EXPECT_LT(shown_seconds(terminal_.screen()), 5) << "the 6 s stopped are not played: " << terminal_.screen();

  terminal_.type("p");
  terminal_.wait_for("Paused");
  EXPECT_EQ(terminal_.screen().find("HEA x"), std::string::npos) << "the grid is hidden";
  const int paused_at = shown_seconds(terminal_.screen());
  // Longer than two seconds, so a clock still running would have to change the shown time.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(shown_seconds(terminal_.screen()), paused_at) << terminal_.screen();
  terminal_.type("a");
  terminal_.wait_for(" HEA x");
  // One second more is allowed, since the clock runs again from the key press and may tick before
  // the screen is read.
  EXPECT_LE(shown_seconds(terminal_.screen()), paused_at + 1);
  leave("q");
}

TEST_F(PlayGame, HighlightsFollowTermAndNoColor) {
  // A5 set and selected, B = 5 a clash with it.
  terminal_.start(play_command({}, {"LC_ALL=C", "TERM=xterm-256color"}));
  terminal_.wait_for(" time ");
  // The last "a" selects A again after B was given the same digit, so the selection mark is on A
  // while the clash stands.
  terminal_.type("a5b5a");
  terminal_.wait_for("two letters cannot share a digit");
  std::string shown = terminal_.screen_with_attributes();
  EXPECT_NE(shown.find("\x1b[7m>A<"), std::string::npos) << "the selected letter reversed: " << shown;
  EXPECT_NE(shown.find("\x1b[31m"), std::string::npos) << "the clash in red: " << shown;
  leave("q");

  terminal_.start(play_command({}, {"LC_ALL=C", "TERM=xterm-256color", "NO_COLOR=1"}));
  // The progress of the run before is resumed, so A and B still clash and nothing needs typing.
  terminal_.wait_for("resumed at ");
  shown = terminal_.screen_with_attributes();
  EXPECT_NE(shown.find("\x1b[7m>A<"), std::string::npos) << "reverse stays: " << shown;
  // Each colour is looked for both alone, as in "[31m", and as the last of several attributes, as
  // in "[1;31m".
  for (const char* colour : {"[31m", "[32m", "[36m", ";31m", ";32m", ";36m"}) {
    EXPECT_EQ(shown.find(colour), std::string::npos) << "no colour with NO_COLOR: " << shown;
  }
  EXPECT_NE(shown.find("!"), std::string::npos) << "the clash still in the text";
  leave("q");

  terminal_.start(play_command({}, {"LC_ALL=C", "TERM=dumb"}));
  terminal_.wait_for(" time ");
  shown = terminal_.screen_with_attributes();
  EXPECT_EQ(shown.find("\x1b[7m"), std::string::npos) << "no attribute at all for a dumb terminal: " << shown;
  EXPECT_EQ(shown.find("\x1b[1m"), std::string::npos) << shown;
  leave("q");
}

TEST_F(PlayGame, TheHelpScreenShowsEveryKey) {
  start();
  terminal_.press("F1");
  terminal_.wait_for("Keys");
  terminal_.wait_for("this help");
  terminal_.wait_for("any other key goes back to the game");
  // On the help screen q only closes the help; the grid coming back shows that the game was not
  // ended.
  terminal_.type("q");
  terminal_.wait_for(" HEA x");
  terminal_.type("/");
  terminal_.wait_for("this help");
  terminal_.press("Escape");
  terminal_.wait_for(" HEA x");
  terminal_.type("z");
  terminal_.wait_for("z does nothing here; F1 or / shows the keys");
  leave("q");
}

TEST_F(PlayGame, ASecondGameOfThePuzzleIsRefused) {
  start();
  terminal_.type("a5");
  terminal_.wait_for(" HE5 x");
  ProgramTerminal second(folder_.path());
  // The same command means the same puzzle and the same state folder, which is what makes the two
  // games collide.
  second.start(play_command());
  EXPECT_EQ(second.wait_for_shell(), 1);
  second.wait_for("p.txt: this puzzle is being played in another game (process ");
  // The refused start must not disturb the first game, which still takes keys and saves them.
  terminal_.type("b1");
  terminal_.wait_for(" HE5 x   1G = DHJE");
  leave("q");
  // With the first game ended, the same command is accepted and shows both digits set there, A5
  // and B1.
  second.start(play_command());
  second.wait_for(" HE5 x   1G = DHJE");
  second.type("q");
  EXPECT_EQ(second.wait_for_shell(), 0);
}

TEST_F(PlayGame, APuzzleOfASetIsNamedAsCheckNamesIt) {
  write_file(folder_.file("set.txt"), kSet);
  terminal_.start(play_command({}, {"LC_ALL=C"}, "set.txt"));
  terminal_.wait_for("set.txt:1 ");
  terminal_.wait_for("set.txt holds 2 puzzles: this is puzzle 1; --play set.txt:N plays puzzle N");
  terminal_.wait_for("DHFA x    E = HGDC");
  leave("q");
  // The number after the colon picks the puzzle; a set of two has no puzzle 3, which ends with
  // status 3 below.
  terminal_.start(play_command({}, {"LC_ALL=C"}, "set.txt:2"));
  terminal_.wait_for("set.txt:2 ");
  terminal_.wait_for("BGFE x    B = HCEA");
  leave("q");
  terminal_.start(play_command({}, {"LC_ALL=C"}, "set.txt:3"));
  EXPECT_EQ(terminal_.wait_for_shell(), 3);
  terminal_.wait_for("lettercross: set.txt:3: no such puzzle: set.txt holds 2 puzzles");

  std::string listed;
  // Both puzzles of the set were opened, so each is listed as a game of its own.
  ASSERT_TRUE(try_command({"env", "XDG_STATE_HOME=" + state_.path(), LETTERCROSS_BINARY, "--games"}, &listed));
  EXPECT_NE(listed.find("/set.txt:1\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("/set.txt:2\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("0/10"), std::string::npos) << listed;

  std::string explained;
  ASSERT_TRUE(try_command({LETTERCROSS_BINARY, "--explain", folder_.file("set.txt:2")}, &explained));
  EXPECT_NE(explained.find("BGFE x B = HCEA"), std::string::npos) << explained;
}

TEST_F(PlayGame, TheSignsFollowTheLocale) {
  // Row 1 holds with H2 E0 A5 B1 G6 D3 J8.
  terminal_.start(play_command({}, {"LC_ALL=C.UTF-8"}));
  terminal_.wait_for(" time ");
  terminal_.type("h2e0a5b1g6d3j8");
  terminal_.wait_for("Row 1: HEA x BG = DHJE        \u2713");
  terminal_.wait_for(" 205 x   16 = 3280 \u2713");
  leave("q");
  // Same saved digits, now in the C locale: the sign for a row that holds changes from the check
  // mark to "ok".
  start();
  terminal_.wait_for("Row 1: HEA x BG = DHJE        ok");
  terminal_.wait_for(" 205 x   16 = 3280 ok");
  leave("q");
}

TEST_F(PlayGame, OnlyATerminalIsPlayedOn) {
  for (const std::string& redirect : {std::string(" < /dev/null"), std::string(" > out.txt"), std::string(" | cat")}) {
    std::string line;
    // The command is typed into the shell, which has to do the redirection, so each part is put in
    // single quotes to reach the program unchanged.
    for (const std::string& part : play_command()) line += "'" + part + "' ";
    terminal_.type(line + redirect);
    terminal_.press("Enter");
    // The status of a pipeline is that of its last command, so cat's 0 hides the program's 2.
    EXPECT_EQ(terminal_.wait_for_shell(), redirect == " | cat" ? 0 : 2) << redirect;
    terminal_.wait_for("--play draws on a terminal and reads its keys from it, but standard");
    // Clears the message away; otherwise the wait in the next round would be met by the text of
    // this one.
    terminal_.type("clear");
    terminal_.press("Enter");
    terminal_.wait_for_shell();
  }
  std::string line;
  // "-" asks for the puzzle from standard input, which the game needs for its keys, so this is
  // refused with status 2 as well.
  for (const std::string& part : play_command({}, {"LC_ALL=C"}, "-")) line += "'" + part + "' ";
  terminal_.type(line + " < p.txt");
  terminal_.press("Enter");
  EXPECT_EQ(terminal_.wait_for_shell(), 2);
  terminal_.wait_for("so the puzzle cannot come");
}

}  // namespace
}  // namespace lettercross::e2e
