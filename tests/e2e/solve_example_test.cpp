// The example puzzle from the prompt to its end: layout, lead table and
// progress lines, the solved screen, the letter queries, the full display,
// and the reports in the puzzle file, once stopping at the solution and once
// continuing until the search runs out.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::vector<std::string> kFullDisplay = example_full_display("somtest.txt", "#");

// The lines from `first` to the end of what the terminal has shown.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& first) {
  std::size_t begin = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i] == first) {
      begin = i;
      break;
    }
  }
  EXPECT_LT(begin, lines.size()) << "the terminal never showed \"" << first << "\"";
  return {lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.end()};
}

class ExampleRun : public ::testing::Test {
 protected:
  void SetUp() override { write_file(puzzle_, example_puzzle()); }

  // From the prompt (Enter alone takes the example) to the solved screen.
  void solve() {
    terminal_.start_at_prompt();
    terminal_.press("Enter");
    terminal_.wait_for("Type q to finish; type h for help");
  }

  std::string masked_puzzle_file() { return mask_times(read_file(puzzle_)); }

  TempFolder folder_;
  std::string puzzle_ = folder_.file("somtest.txt");
  ProgramTerminal terminal_{folder_.path()};
};

TEST_F(ExampleRun, ShowsTheSolutionOnRequestAndStops) {
  solve();
  EXPECT_EQ(terminal_.screen(), whole_screen(kSolvedScreen));
  EXPECT_FALSE(terminal_.cursor_visible()) << "the cursor is hidden while the program runs";

  // Everything the solved screen cleared away, as it scrolled past: the echo
  // of the name, the laid-out rows, the lead table and every progress line
  // up to the solution at A5 B1 C7, a summary after each tenth.
  EXPECT_EQ(join_lines(mask_times(lines_between(terminal_.history(), "elaborated file name: somtest.txt",
                                                kSolvedScreen[0]))),
            join_lines(concat({{"elaborated file name: somtest.txt"},
                               kExampleRows,
                               kExampleLeadTable,
                               example_progress(0, 1, 1, 5, 1, 6, 0)})));

  // The solution is in the file before the user sees anything of it.
  EXPECT_EQ(masked_puzzle_file(), kExampleRewritten + kExampleSolutionBlock);

  // Upper-case keys do nothing at the menu, nor "i" and upper case at the
  // queries; each lower-case letter answers with its digit.
  terminal_.type("QHh");
  terminal_.wait_for(kQueryHeader[1]);
  terminal_.type("iQAabcdefghjk");
  terminal_.wait_for("k =  4");
  EXPECT_EQ(terminal_.screen(),
            whole_screen(concat({kSolvedScreen, kQueryHeader,
                                 {"a =  5", "b =  1", "c =  7", "d =  3", "e =  0", "f =  9", "g =  6",
                                  "h =  2", "j =  8", "k =  4"}})));

  terminal_.type("q");
  terminal_.wait_for(kFullDisplayEnd);
  EXPECT_EQ(join_lines(mask_times(lines_from(terminal_.history(), "k =  4"))),
            join_lines(concat({{"k =  4"}, kFullDisplay})));

  terminal_.type("s");
  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  const std::vector<std::string> last_lines = terminal_.history();
  ASSERT_GE(last_lines.size(), 2u);
  EXPECT_EQ(join_lines({last_lines.end() - 2, last_lines.end()}), join_lines({kFullDisplayEnd, "$"}))
      << "the shell's prompt comes on the row after the last line";
  EXPECT_EQ(masked_puzzle_file(), kExampleRewritten + kExampleSolutionBlock);
  EXPECT_TRUE(terminal_.terminal_settings_restored())
      << "before: " << terminal_.settings_before() << "after:  " << terminal_.settings_after();
  EXPECT_TRUE(terminal_.cursor_visible());
}

TEST_F(ExampleRun, ContinuesAfterTheSolutionUntilTheSearchRunsOut) {
  solve();
  terminal_.type("q");
  terminal_.wait_for(kFullDisplayEnd);
  terminal_.type("c");
  terminal_.wait_for("Hit key to abort program");

  // The loops go on right after the solution; 411 progress lines came before
  // it, so the summaries keep their places in tens across it.
  EXPECT_EQ(join_lines(mask_times(lines_from(terminal_.history(), kFullDisplayEnd))),
            join_lines(concat({{kFullDisplayEnd},
                               example_progress(5, 1, 7, 9, 9, 9, 411),
                               {"SORRY NO SOLUTION FOUND", "", "Hit key to abort program"}})));
  EXPECT_EQ(masked_puzzle_file(), kExampleRewritten + kExampleSolutionBlock + kExampleNoSolutionBlock)
      << "the no-solution block is written before the program waits for the key";

  terminal_.type("x");
  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  EXPECT_EQ(masked_puzzle_file(), kExampleRewritten + kExampleSolutionBlock + kExampleNoSolutionBlock);
  EXPECT_TRUE(terminal_.terminal_settings_restored());
  EXPECT_TRUE(terminal_.cursor_visible());
}

// Keys typed while the program reads or searches wait their turn: here the
// whole dialogue is typed at the prompt, before the search has begun. The
// upper-case C at the last prompt is not "c", so it ends the program.
TEST_F(ExampleRun, KeysTypedAheadWaitTheirTurn) {
  terminal_.start_at_prompt();
  terminal_.type("\rhbqC");
  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  EXPECT_EQ(join_lines(mask_times(lines_from(terminal_.history(), kSolvedScreen[0]))),
            join_lines(concat({kSolvedScreen, kQueryHeader, {"b =  1"}, kFullDisplay, {"$"}})));
  EXPECT_EQ(masked_puzzle_file(), kExampleRewritten + kExampleSolutionBlock)
      << "the search must not go on after C";
}

}  // namespace
}  // namespace lettercross::e2e
