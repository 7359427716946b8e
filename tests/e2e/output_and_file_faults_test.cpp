// The built program as a careful Linux tool: lost output is an error, a
// file size limit is a file error with the terminal restored, the puzzle
// file read is the only file written (a swapped name, a FIFO, a second
// dialogue are refused), standard input is a puzzle source, and an
// interrupted --generate --output leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

struct ShellRun {
  std::string output;  // standard output and error, as the shell got them
  int status;
};

// Runs `script` in sh with $P the program, in `folder`; the status is the
// script's last command's.
ShellRun shell(const std::string& folder, const std::string& script) {
  const std::string output = run_command(
      {"sh", "-c", "cd \"$1\" && P=\"$2\" && { " + script + "; } 2>&1; echo \"[$?]\"", "sh", folder,
       LETTERCROSS_BINARY});
  const std::size_t mark = output.rfind('[');
  return {output.substr(0, mark), std::stoi(output.substr(mark + 1))};
}

TEST(LostOutput, EveryModeReportsAWriteErrorWithItsStatus) {
  TempFolder folder;
  write_file(folder.file("p.txt"), example_puzzle());
  struct Case {
    std::string arguments;
    int status;
  };
  const std::vector<Case> cases = {
      {"--generate -n 5 --seed 1", 1}, {"--check p.txt", 3}, {"--check --json p.txt", 3},
      {"--explain p.txt", 3},          {"--help", 1},         {"--version", 1},
  };
  for (const Case& c : cases) {
    const ShellRun run = shell(folder.path(), "\"$P\" " + c.arguments + " > /dev/full");
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.output, "lettercross: write error: No space left on device\n") << c.arguments;
  }
  // A reader that stops early is no error to report.
  const ShellRun closed = shell(folder.path(), "\"$P\" --generate -n 3000 --seed 1 | head -1 > /dev/null");
  EXPECT_EQ(closed.output, "");
}

// The dialogue's plain output is checked too; the puzzle file, the user's
// data, is still read, rewritten and reported to as on any run.
TEST(LostOutput, TheDialogueReportsAWriteErrorAfterWritingThePuzzleFile) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  write_file(folder.file("keys"), "\rhbqs");
  const ShellRun run = shell(folder.path(), "\"$P\" < keys > /dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "lettercross: write error: No space left on device\n");
  EXPECT_EQ(mask_times(read_file(folder.file("somtest.txt"))), kExampleRewritten + kExampleSolutionBlock);
}

TEST(StandardInput, IsReadByCheckAndExplainAndHoldsSetsOfPuzzles) {
  TempFolder folder;
  write_file(folder.file("p.txt"), example_puzzle());
  const ShellRun set = shell(folder.path(), "\"$P\" --generate -n 3 --seed 7 --answers | \"$P\" --check -");
  EXPECT_EQ(set.status, 0) << set.output;
  std::vector<std::string> names;
  for (std::size_t at = 0; at < set.output.size(); at = set.output.find('\n', at) + 1) {
    names.push_back(set.output.substr(at, set.output.find(": ", at) - at));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"-:1", "-:2", "-:3"})) << set.output;
  const ShellRun explained = shell(folder.path(), "\"$P\" --explain - < p.txt | tail -1");
  EXPECT_EQ(explained.output, "Difficulty: easy, 14 steps.\n");
  EXPECT_EQ(shell(folder.path(), "cat p.txt | \"$P\" --check /dev/stdin").output,
            "/dev/stdin: error: a FIFO, not a regular file\n")
      << "a name is a file; only - is the standard input";
}

// A dialogue in the terminal on the example, left waiting at the solved
// screen.
struct WaitingDialogue {
  explicit WaitingDialogue(const TempFolder& folder, std::vector<std::string> command = {})
      : terminal(folder.path()) {
    write_file(folder.file("p.txt"), example_puzzle());
    if (command.empty()) command = {LETTERCROSS_BINARY, "p.txt"};
    terminal.start(command);
    terminal.wait_for("Type q to finish; type h for help");
  }
  // Goes on to the end of the search, whose report then goes to the file;
  // for the ends by a file error.
  int finish_search() {
    terminal.type("q");
    terminal.wait_for("HIT s KEY TO STOP  c IS CONTINUE");
    terminal.type("c");
    return terminal.wait_for_shell();
  }
  ProgramTerminal terminal;
};

TEST(PuzzleFileIdentity, ANameSwappedForASymlinkIsRefusedNotWrittenThrough) {
  TempFolder folder;
  const std::string other = folder.write("other.txt", "someone else's file\n");
  WaitingDialogue dialogue(folder);
  ASSERT_EQ(::rename(folder.file("p.txt").c_str(), folder.file("p.old").c_str()), 0);
  ASSERT_EQ(::symlink("other.txt", folder.file("p.txt").c_str()), 0);
  EXPECT_EQ(dialogue.finish_search(), 1);
  dialogue.terminal.wait_for("Error 75 at pgm-ctr: 40");
  EXPECT_TRUE(dialogue.terminal.terminal_settings_restored());
  EXPECT_EQ(read_file(other), "someone else's file\n");
}

TEST(PuzzleFileIdentity, AFifoInThePuzzlesPlaceIsRefusedAtOnce) {
  TempFolder folder;
  WaitingDialogue dialogue(folder);
  ASSERT_EQ(::unlink(folder.file("p.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.file("p.txt").c_str(), 0600), 0);
  EXPECT_EQ(dialogue.finish_search(), 1);
  dialogue.terminal.wait_for("Error 75 at pgm-ctr: 40");
}

TEST(PuzzleFileIdentity, ASecondDialogueOnTheSameFileIsRefused) {
  TempFolder folder;
  WaitingDialogue first(folder);
  const std::string before = read_file(folder.file("p.txt"));
  const ShellRun second = shell(folder.path(), "\"$P\" p.txt < /dev/null | tail -1");
  EXPECT_EQ(second.output, "Error 75 at pgm-ctr: 10\n");
  EXPECT_EQ(read_file(folder.file("p.txt")), before) << "the first dialogue's file is untouched";
  first.terminal.type("q");
  first.terminal.wait_for("HIT s KEY TO STOP  c IS CONTINUE");
  first.terminal.type("c");
  first.terminal.wait_for("Hit key to abort program");
  first.terminal.type("x");
  EXPECT_EQ(first.terminal.wait_for_shell(), 0);
  EXPECT_NE(read_file(folder.file("p.txt")).find("SORRY NO SOLUTION FOUND"), std::string::npos);
}

// With no room under the file size limit, the rewrite fails as on a full
// disk: the report, status 1, the terminal as it was, the file unchanged.
TEST(FileSizeLimit, IsAFileErrorWithTheTerminalRestored) {
  TempFolder folder;
  write_file(folder.file("p.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  terminal.start({"sh", "-c", "ulimit -f 0 && exec \"$0\" p.txt", LETTERCROSS_BINARY});
  EXPECT_EQ(terminal.wait_for_shell(), 1);
  terminal.wait_for("Error 61 at pgm-ctr: 21");
  EXPECT_TRUE(terminal.terminal_settings_restored());
  EXPECT_EQ(read_file(folder.file("p.txt")), example_puzzle());
}

// The signal comes at a chosen step (strace delivers it when the program
// opens that file, counted in a traced run): the set is taken back whole,
// the run ends by the signal, and the same command then makes it. SIGQUIT
// (Ctrl+\\ at a terminal) is an interruption like the others.
TEST(InterruptedGenerate, LeavesNoFolderAndNoPartOfTheSet) {
  TempFolder folder;
  const std::string command = "\"$P\" --generate -n 3 --seed 5 --answers -j 1 --output puzzles";
  TempFolder logs;  // apart from the folder the run writes in
  const std::string log = logs.file("strace.log");
  // The leak check of the sanitizers cannot work under strace.
  ASSERT_EQ(shell(folder.path(), "ASAN_OPTIONS=detect_leaks=0 strace -o '" + log + "' -e trace=openat " + command).status,
            0);
  run_command({"rm", "-r", folder.file("puzzles")});
  // The number of each opening among all of the run's openat calls.
  std::vector<std::pair<std::string, int>> steps;
  int opened = 0;
  const std::string trace = read_file(log);
  for (std::size_t at = 0; at < trace.size(); at = trace.find('\n', at) + 1) {
    const std::string line = trace.substr(at, trace.find('\n', at) - at);
    if (line.rfind("openat(", 0) != 0) continue;
    ++opened;
    // The first opening of each: the hidden folder (to lock it), a puzzle,
    // the answers.
    for (const std::string step : {".puzzles.lettercross-", "puzzle-002.txt", "answers.lst"}) {
      const bool seen = std::any_of(steps.begin(), steps.end(), [&](const auto& found) { return found.first == step; });
      if (!seen && line.find(step) != std::string::npos) steps.emplace_back(step, opened);
    }
  }
  ASSERT_EQ(steps.size(), 3u) << trace;
  for (const auto& [step, nth] : steps) {
    for (const std::string signal : {"TERM", "QUIT"}) {
      SCOPED_TRACE(step + " " + signal);
      const ShellRun stopped = shell(folder.path(), "strace -o /dev/null -e inject=openat:signal=" + signal +
                                                        ":when=" + std::to_string(nth) + " " + command);
      EXPECT_EQ(stopped.status, 128 + (signal == "TERM" ? 15 : 3)) << stopped.output;
      EXPECT_EQ(run_command({"ls", "-A", folder.path()}), "");
      EXPECT_EQ(shell(folder.path(), command).status, 0);
      EXPECT_TRUE(file_exists(folder.file("puzzles/answers.lst")));
      run_command({"rm", "-r", folder.file("puzzles")});
    }
  }
}

}  // namespace
}  // namespace lettercross::e2e
