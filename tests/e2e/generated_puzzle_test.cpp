// A puzzle made by --generate, played in the dialogue: it reaches the solved
// screen, and the letter queries give the digits of the answers list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

TEST(GeneratedPuzzle, PlaysToTheSolvedScreenWithTheDigitsOfItsAnswer) {
  const TempFolder folder;
  run_command({LETTERCROSS_BINARY, "--generate", "-n", "2", "--seed", "2024", "--answers", "--output",
               folder.file("puzzles")});
  const std::string answers = read_file(folder.file("puzzles/answers.lst"));
  ASSERT_GE(answers.size(), 94u) << answers;

  ProgramTerminal terminal(folder.path());
  terminal.start({LETTERCROSS_BINARY, "puzzles/puzzle-002.txt"});
  terminal.wait_for("Type q to finish; type h for help");
  terminal.type("h");
  terminal.wait_for("Type (small)letter a-k to get value; to finish type q");
  terminal.type("abcdefghjk");
  terminal.wait_for("k =  ");

  // "A5 B1 ... K4" of the second puzzle, as the queries show it: "a =  5".
  const std::string answer = answers.substr(47 + 16, 29);  // after "puzzle-002.txt: "
  std::vector<std::string> expected;
  for (std::size_t letter = 0; letter < 10; ++letter) {
    const char name = static_cast<char>(answer[3 * letter] - 'A' + 'a');
    expected.push_back(std::string(1, name) + " =  " + answer[3 * letter + 1]);
  }
  const std::vector<std::string> rows = terminal.rows();
  std::vector<std::string> shown;
  for (const std::string& row : rows) {
    if (row.size() == 6 && row.substr(1, 4) == " =  ") shown.push_back(row);
  }
  EXPECT_EQ(join_lines(shown), join_lines(expected)) << terminal.screen();
}

}  // namespace
}  // namespace lettercross::e2e
