// Puzzle files as Linux editors and other systems write them - LF line ends,
// a byte-order mark - and names that stand for no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

struct PuzzleFile {
  const char* label;
  std::string content;
};

std::ostream& operator<<(std::ostream& out, const PuzzleFile& file) { return out << file.label; }

class ReadablePuzzleFile : public ::testing::TestWithParam<PuzzleFile> {};

// Solved like the example, and rewritten with CR LF and without the mark.
TEST_P(ReadablePuzzleFile, IsSolvedAndRewrittenWithCrLf) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), GetParam().content);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.press("Enter");
  terminal.wait_for("Type q to finish; type h for help");
  EXPECT_EQ(join_lines(lines_between(terminal.history(), "elaborated file name: somtest.txt",
                                     kExampleLeadTable[0])),
            join_lines(concat({{"elaborated file name: somtest.txt"}, kExampleRows})));
  terminal.type("qs");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_EQ(mask_times(read_file(folder.file("somtest.txt"))), kExampleRewritten + kExampleSolutionBlock);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadablePuzzleFile,
    ::testing::Values(
        PuzzleFile{"LineFeeds", "HEA x BG = DHJE\n+   x   -\nJCE - JF = CJB\nBECA + BKHK = HKFF\n"},
        PuzzleFile{"LineFeedsNoLastLineEnd", "HEA x BG = DHJE\n+   x   -\nJCE - JF = CJB\nBECA + BKHK = HKFF"},
        PuzzleFile{"ByteOrderMark", "\xef\xbb\xbfHEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n"},
        PuzzleFile{"ByteOrderMarkAndLineFeeds",
                   "\xef\xbb\xbfHEA x BG = DHJE\n+   x   -\nJCE - JF = CJB\nBECA + BKHK = HKFF\n"}),
    [](const ::testing::TestParamInfo<PuzzleFile>& param_info) { return std::string(param_info.param.label); });

// A FIFO no program writes to: the program does not wait for a writer, and
// nothing is ever written into it.
TEST(NotARegularFile, AFifoIsRefusedAtOnce) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.file("somtest.txt").c_str(), 0666), 0);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.press("Enter");
  EXPECT_EQ(terminal.wait_for_shell(), 1);
  const std::string screen = terminal.screen();
  EXPECT_EQ(mask_location(screen), whole_screen(rows_until_error("", "somtest.txt", {}, 75)));
  EXPECT_NE(screen.find("Error 75 at pgm-ctr: 10"), std::string::npos) << screen;
  EXPECT_TRUE(terminal.terminal_settings_restored());
}

// With the output going to a file, the screen comes as plain lines; the
// keys and the puzzle file are as on a terminal.
TEST(PlainOutput, IsTheScreenAsLinesWithoutEscapes) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  write_file(folder.file("keys"), "\rhbqs");
  ASSERT_TRUE(try_command({"sh", "-c",
                           "cd '" + folder.path() + "' && '" + LETTERCROSS_BINARY + "' < keys > out.txt"}));
  const std::string output = read_file(folder.file("out.txt"));
  EXPECT_EQ(output.find('\x1b'), std::string::npos) << "an escape sequence in the output";
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < output.size();) {
    const std::size_t end = output.find('\n', start);
    lines.push_back(output.substr(start, end - start));
    start = end == std::string::npos ? output.size() : end + 1;
  }
  EXPECT_EQ(join_lines({lines.begin(), lines.begin() + 6}),
            join_lines(concat({kIntroduction, {prompt_row(""), "elaborated file name: somtest.txt"}})));
  const std::vector<std::string> end = concat({kSolvedScreen, kQueryHeader, {"b =  1"},
                                               example_full_display("somtest.txt", "#")});
  ASSERT_GE(lines.size(), end.size());
  EXPECT_EQ(join_lines(mask_times(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(end.size()),
                                                           lines.end()))),
            join_lines(end));
  EXPECT_EQ(mask_times(read_file(folder.file("somtest.txt"))), kExampleRewritten + kExampleSolutionBlock);
}

// The keys from a terminal, the output to a file: the terminal is set for
// the keys and restored, but no sequence for it reaches the file.
TEST(PlainOutput, HoldsNoEscapeWhenTheKeysComeFromATerminal) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  terminal.start({"sh", "-c", "exec \"$0\" > out.txt", LETTERCROSS_BINARY});
  terminal.press("Enter");
  terminal.wait_until(
      [&](const std::string&) {
        return file_exists(folder.file("out.txt")) &&
               read_file(folder.file("out.txt")).find("Puzzle is solved in:") != std::string::npos;
      },
      "the solved screen's first row in out.txt");
  terminal.type("qs");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_TRUE(terminal.terminal_settings_restored());
  const std::string output = read_file(folder.file("out.txt"));
  EXPECT_NE(output.find(kFullDisplayEnd), std::string::npos) << output;
  EXPECT_EQ(output.find('\x1b'), std::string::npos) << "an escape sequence in the output";
}

}  // namespace
}  // namespace lettercross::e2e
