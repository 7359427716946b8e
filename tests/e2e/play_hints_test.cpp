// --play solved on hints alone in a real terminal: a generated puzzle of
// each level, `?` then `!` typed until the solved screen shows, each `!`
// answered "hint applied".
#include <gtest/gtest.h>

#include <string>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

// Each level gets its own folders and terminal and a puzzle from a fixed seed; a wait on the
// screen after each hint key keeps the keys in step with the program.
TEST(PlayHints, HintsAloneSolveAPuzzleOfEachLevel) {
  for (const char* level : {"easy", "medium", "hard", "expert"}) {
    SCOPED_TRACE(level);
    const TempFolder folder;
    const TempFolder state;
    run_command({LETTERCROSS_BINARY, "--generate", "--difficulty", level, "--seed", "11", "--output",
                 folder.file("puzzles")});
    ProgramTerminal terminal(folder.path());
    // `start` quotes each word, so the shell would take a bare LC_ALL=C for a command name; `env`
    // sets the variables instead.
    terminal.start({"env", "LC_ALL=C", "XDG_STATE_HOME=" + state.path(), LETTERCROSS_BINARY, "--play",
                    "puzzles/puzzle-001.txt"});
    terminal.wait_for(" time ");
    bool solved = false;
    for (int hints = 0; hints < 60 && !solved; ++hints) {
      terminal.type("?");
      // A "hint applied" left from the previous round would satisfy the wait after `!` at once.
      terminal.wait_until([](const std::string& screen) { return screen.find("hint applied") == std::string::npos; },
                          "the hint in place of the last message");
      terminal.type("!");
      terminal.wait_until(
          [](const std::string& screen) {
            // The last hint may bring up the solved screen instead of the message, so either ends
            // the wait.
            return screen.find("hint applied") != std::string::npos ||
                   screen.find("The puzzle is solved in ") != std::string::npos;
          },
          "the hint applied");
      solved = terminal.screen().find("The puzzle is solved in ") != std::string::npos;
    }
    EXPECT_TRUE(solved) << terminal.screen();
    terminal.press("q");
    EXPECT_EQ(terminal.wait_for_shell(), 0);
  }
}

}  // namespace
}  // namespace lettercross::e2e
