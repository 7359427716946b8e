// The ways a user or the system breaks into a run: Ctrl+C (the break
// request), termination signals and Ctrl+Z with the shell's fg. Whatever the
// way, the program must hand back a usable terminal (settings as before,
// cursor shown) and leave the puzzle file whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

void expect_terminal_handed_back(ProgramTerminal& terminal) {
  EXPECT_TRUE(terminal.terminal_settings_restored())
      << "before: " << terminal.settings_before() << "after:  " << terminal.settings_after();
  EXPECT_TRUE(terminal.cursor_visible());
}

TEST(BreakRequest, AtTheFileNamePromptEndsAtOnce) {
  TempFolder folder;
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.type("half.txt");
  terminal.wait_for_row(5, prompt_row("half.txt"));
  terminal.press("C-c");

  EXPECT_EQ(terminal.wait_for_shell(), 0);
  // The screen stays as it was; the shell's prompt follows on a fresh row.
  EXPECT_EQ(terminal.screen(), whole_screen(concat({kIntroduction, {prompt_row("half.txt"), "$"}})));
  expect_terminal_handed_back(terminal);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no file is made";

  // The shell works as before: what is typed shows, commands run.
  terminal.type("echo typed after");
  terminal.press("Enter");
  terminal.wait_for_row(7, "typed after");
  EXPECT_EQ(terminal.rows()[5], "$ echo typed after");
}

// A puzzle run held at the solved screen of the example.
class HeldAtSolution : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(puzzle_, example_puzzle());
    terminal_.start_at_prompt();
    terminal_.press("Enter");
    terminal_.wait_for("Type q to finish; type h for help");
  }

  void expect_puzzle_file_whole() {
    EXPECT_EQ(mask_times(read_file(puzzle_)), kExampleRewritten + kExampleSolutionBlock);
  }

  TempFolder folder_;
  std::string puzzle_ = folder_.file("somtest.txt");
  ProgramTerminal terminal_{folder_.path()};
};

struct BreakPoint {
  const char* label;
  std::string keys;     // typed at the solved screen to get there
  std::string ready;    // what shows when the program waits there
  std::vector<std::string> last_lines;  // the end of what the terminal shows
  std::string file_after_rewrite;       // the puzzle file's reports by then
};

std::ostream& operator<<(std::ostream& out, const BreakPoint& point) { return out << point.label; }

class BreakWhileWaiting : public HeldAtSolution, public ::testing::WithParamInterface<BreakPoint> {};

// A screen that waits for a key ends at Ctrl+C alone, as the prompt does:
// waiting on for one more key would look like a hang.
TEST_P(BreakWhileWaiting, EndsAtOnce) {
  const BreakPoint& point = GetParam();
  terminal_.type(point.keys);
  terminal_.wait_for(point.ready);
  terminal_.press("C-c");

  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  std::vector<std::string> lines = mask_times(terminal_.history());
  ASSERT_GE(lines.size(), point.last_lines.size());
  lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(point.last_lines.size()));
  EXPECT_EQ(join_lines(lines), join_lines(point.last_lines));
  expect_terminal_handed_back(terminal_);
  EXPECT_EQ(mask_times(read_file(puzzle_)), kExampleRewritten + point.file_after_rewrite);
}

INSTANTIATE_TEST_SUITE_P(
    WaitingForKeys, BreakWhileWaiting,
    ::testing::Values(BreakPoint{"Menu", "", kSolvedScreen[2], concat({kSolvedScreen, {"$"}}), kExampleSolutionBlock},
                      BreakPoint{"LetterQueries", "ha", "a =  5",
                                 concat({kSolvedScreen, kQueryHeader, {"a =  5", "$"}}), kExampleSolutionBlock},
                      BreakPoint{"FullDisplay", "q", kFullDisplayEnd, {"", kFullDisplayEnd, "$"},
                                 kExampleSolutionBlock},
                      BreakPoint{"NoSolutionFound", "qc", "Hit key to abort program",
                                 {"SORRY NO SOLUTION FOUND", "", "Hit key to abort program", "$"},
                                 kExampleSolutionBlock + kExampleNoSolutionBlock}),
    [](const ::testing::TestParamInfo<BreakPoint>& param_info) {
      return std::string(param_info.param.label);
    });

TEST(BreakRequest, AtTheInvalidCharacterScreenEndsAtOnce) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), "HEA x BG = DHJI\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n");
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.press("Enter");
  terminal.wait_for("The detected charackter is I");
  terminal.press("C-c");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  expect_terminal_handed_back(terminal);
}

class TerminationSignal : public HeldAtSolution, public ::testing::WithParamInterface<int> {};

TEST_P(TerminationSignal, EndsTheWaitingProgramInOrder) {
  const int signal_number = GetParam();
  ASSERT_EQ(::kill(terminal_.program_pid(), signal_number), 0);
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + signal_number);
  EXPECT_EQ(terminal_.screen(), whole_screen(concat({kSolvedScreen, {"$"}})));
  expect_terminal_handed_back(terminal_);
  expect_puzzle_file_whole();
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param_info) {
                           return std::string(param_info.param == SIGTERM ? "Term" : "Hangup");
                         });

TEST_F(HeldAtSolution, SuspendAndResumeKeepsAnsweringKeys) {
  terminal_.press("C-z");
  EXPECT_EQ(terminal_.wait_for_shell(), 128 + SIGTSTP) << "the shell has the program stopped";
  EXPECT_TRUE(terminal_.cursor_visible()) << "the shell gets the terminal with the cursor shown";

  terminal_.type("fg");
  terminal_.press("Enter");
  // The program hides the cursor again once it has taken the terminal back.
  terminal_.wait_for_cursor(false);
  terminal_.type("h");
  terminal_.wait_for(kQueryHeader[1]);
  terminal_.type("a");
  terminal_.wait_for("a =  5");
  terminal_.type("q");
  terminal_.wait_for(kFullDisplayEnd);
  terminal_.type("s");

  EXPECT_EQ(terminal_.wait_for_shell(), 0);
  expect_terminal_handed_back(terminal_);
  expect_puzzle_file_whole();
}

// While the program is suspended the shell writes over its screen ("[1]+
// Stopped ...", "fg" and the job's command line). After fg every line the
// program writes must read as written, not mixed with what is left of the
// shell's lines (e.g. "a =  5 e-build/lettercross").
TEST_F(HeldAtSolution, LinesWrittenAfterResumeReadAsWritten) {
  terminal_.press("C-z");
  ASSERT_EQ(terminal_.wait_for_shell(), 128 + SIGTSTP);
  terminal_.type("fg");
  terminal_.press("Enter");
  terminal_.wait_for_cursor(false);
  terminal_.type("ha");
  terminal_.wait_for("a =  5");

  const std::vector<std::string> rows = terminal_.rows();
  for (const std::string& line : {kQueryHeader[0], kQueryHeader[1], std::string("a =  5")}) {
    bool found = false;
    for (const std::string& row : rows) {
      if (row.rfind(line, 0) != 0) continue;
      found = true;
      EXPECT_EQ(row, line) << "the whole screen:\n" << join_lines(rows);
    }
    EXPECT_TRUE(found) << "no row begins with \"" << line << "\":\n" << join_lines(rows);
  }

  terminal_.type("qs");
  EXPECT_EQ(terminal_.wait_for_shell(), 0);
}

// Started through another program of the same job (as "make run" does, or a
// shell script), Ctrl+Z stops every process of the job. When the one in
// front stops first, the shell takes the terminal back while the program is
// still restoring it; restoring from the background must not stop the
// program (SIGTTOU), or the one SIGCONT of fg would only end that stop and
// the program would then stop itself for good. The order of the stops is
// forced here: the process in front is stopped first, then the program.
TEST(SuspendUnderAnotherProgram, ResumesAfterTheShellTookTheTerminalFirst) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  terminal.start({"sh", "-c", "\"$0\"; exit $?", LETTERCROSS_BINARY});
  terminal.wait_for("filename with extention (.txt)?");
  terminal.press("Enter");
  terminal.wait_for(kSolvedScreen[2]);

  const int in_front = terminal.program_pid();
  const std::vector<int> behind = child_processes(in_front);
  ASSERT_EQ(behind.size(), 1u);
  const int program = behind.front();
  ASSERT_EQ(::kill(in_front, SIGTSTP), 0);
  ASSERT_EQ(terminal.wait_for_shell(), 128 + SIGTSTP);
  ASSERT_EQ(::kill(program, SIGTSTP), 0);
  terminal.wait_until([&](const std::string&) { return process_state(program) == 'T'; },
                      "the program to stop");

  terminal.type("fg");
  terminal.press("Enter");
  terminal.wait_for_cursor(false);
  terminal.type("h");
  terminal.wait_for(kQueryHeader[1]);
  terminal.type("qs");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_TRUE(terminal.terminal_settings_restored());
}

}  // namespace
}  // namespace lettercross::e2e
