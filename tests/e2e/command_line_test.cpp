// The command line of the built program: a puzzle file named on it leads to
// exactly the dialogue of typing its name, and the modes that need no
// terminal work without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

struct Played {
  std::vector<std::string> shown;  // everything the terminal showed, times masked
  std::string file;                // the puzzle file afterwards, times masked
  int status;
};

// Solves the example, shows the full display and stops; `command` starts
// the program, and `typed_name` is typed at its prompt when given.
Played play(const std::vector<std::string>& command, const std::string& typed_name) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  if (typed_name.empty()) {
    terminal.start(command);
  } else {
    terminal.start_at_prompt(command);
    terminal.type(typed_name);
    terminal.press("Enter");
  }
  terminal.wait_for("Type q to finish; type h for help");
  terminal.type("q");
  terminal.wait_for("HIT s KEY TO STOP  c IS CONTINUE");
  terminal.type("s");
  Played played;
  played.status = terminal.wait_for_shell();
  // From the program's first line on: the shell's command line differs.
  const std::vector<std::string> history = terminal.history();
  const auto start = std::find(history.begin(), history.end(), kIntroduction[0]);
  played.shown = mask_times(std::vector<std::string>(start, history.end()));
  played.file = mask_times(read_file(folder.file("somtest.txt")));
  EXPECT_TRUE(terminal.terminal_settings_restored());
  return played;
}

TEST(FileArgument, ReachesTheSameScreensAndFileAsTypingTheName) {
  const Played typed = play({LETTERCROSS_BINARY}, "somtest.txt");
  const Played named = play({LETTERCROSS_BINARY, "somtest.txt"}, "");
  EXPECT_EQ(named.status, 0);
  EXPECT_TRUE(named.shown == typed.shown) << "with the name on the command line:\n"
                                         << join_lines(named.shown) << "\ntyped:\n"
                                         << join_lines(typed.shown);
  EXPECT_GT(named.shown.size(), 400u) << "the whole run is compared, progress lines included";
  EXPECT_EQ(named.file, typed.file);
  // The name stands after the prompt as if typed.
  EXPECT_NE(std::find(named.shown.begin(), named.shown.end(), prompt_row("somtest.txt")), named.shown.end());
}

TEST(ModesWithoutTerminal, HelpVersionAndCheckNeedNoTerminal) {
  TempFolder folder;
  const std::string puzzle = folder.write("somtest.txt", example_puzzle());
  std::string output;
  // Standard input and output are no terminal here: a file and a pipe.
  const std::string binary = LETTERCROSS_BINARY;
  ASSERT_TRUE(try_command({"sh", "-c", "exec '" + binary + "' --version < /dev/null"}, &output));
  EXPECT_EQ(output.rfind("lettercross ", 0), 0u) << output;
  ASSERT_TRUE(try_command({"sh", "-c", "exec '" + binary + "' --help < /dev/null"}, &output));
  EXPECT_NE(output.find("Usage:"), std::string::npos) << output;
  ASSERT_TRUE(try_command({"sh", "-c", "exec '" + binary + "' --check '" + puzzle + "' < /dev/null"}, &output));
  EXPECT_EQ(output, puzzle + ": unique (easy, 14 steps): A5 B1 C7 D3 E0 F9 G6 H2 J8 K4\n");
  EXPECT_EQ(read_file(puzzle), example_puzzle()) << "--check leaves the file as it was";
  EXPECT_FALSE(try_command({"sh", "-c", "exec '" + binary + "' --bogus < /dev/null"}, &output));
  EXPECT_EQ(output, "lettercross: unknown option '--bogus'\nTry 'lettercross --help' for more information.\n");
}

}  // namespace
}  // namespace lettercross::e2e
