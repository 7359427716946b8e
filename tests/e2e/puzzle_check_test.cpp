// Puzzles the program cannot solve as written: a character outside the
// puzzle alphabet (shown on its own screen after the layout and the rewrite)
// and a row that cannot be laid out at all (refused, file untouched).
#include <gtest/gtest.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::string kInvalidHeadline = "There is at least 1 character in the puzzle which is not valid";

struct InvalidPuzzle {
  const char* label;
  std::string content;
  std::vector<std::string> laid_out;    // the three rows as shown
  std::string operators;                // the operator line as it stands
  std::vector<std::string> lead_table;  // the nine lines
  std::string named;                    // the character the screen names
  std::string rewritten;                // the file afterwards
};

std::ostream& operator<<(std::ostream& out, const InvalidPuzzle& puzzle) { return out << puzzle.label; }

class InvalidCharacter : public ::testing::TestWithParam<InvalidPuzzle> {};

TEST_P(InvalidCharacter, LaysOutAndRewritesThenNamesTheCharacter) {
  const InvalidPuzzle& puzzle = GetParam();
  TempFolder folder;
  const std::string file = folder.file("bad.txt");
  write_file(file, puzzle.content);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.type("bad.txt");
  terminal.press("Enter");
  terminal.wait_for("The detected charackter is");

  // The headline does not fit after column 20 of row 7, so it starts row 8.
  std::vector<std::string> screen(7);
  screen.insert(screen.end(), {kInvalidHeadline, "", "The detected charackter is " + puzzle.named, "", ""});
  for (const std::string& row : {puzzle.laid_out[0], puzzle.operators, puzzle.laid_out[1], puzzle.laid_out[2]}) {
    screen.push_back(std::string(16, ' ') + row);
  }
  EXPECT_EQ(terminal.screen(), whole_screen(screen));

  // Before that screen: the rows and the lead table, as for any puzzle.
  std::vector<std::string> shown =
      lines_between(terminal.history(), "elaborated file name: bad.txt", kInvalidHeadline);
  while (!shown.empty() && shown.back().empty()) shown.pop_back();
  std::vector<std::string> expected = {"elaborated file name: bad.txt"};
  expected.insert(expected.end(), puzzle.laid_out.begin(), puzzle.laid_out.end());
  expected.insert(expected.end(), puzzle.lead_table.begin(), puzzle.lead_table.end());
  EXPECT_EQ(join_lines(shown), join_lines(expected));

  // The file is rewritten before the check's verdict is shown.
  EXPECT_EQ(read_file(file), puzzle.rewritten);

  terminal.type("x");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_EQ(read_file(file), puzzle.rewritten);
  EXPECT_TRUE(terminal.terminal_settings_restored());
  EXPECT_TRUE(terminal.cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, InvalidCharacter,
    ::testing::Values(
        // Lower-case letters and "X" are folded; "i" becomes "I", which no
        // digit stands for.
        InvalidPuzzle{"LetterI",
                      "hea X bg = dhje\r\n+   x   -\r\nJCE - Ji = CJB\r\nBECA + BKHK = HKFF\r\n",
                      {"0HEAx00BG=DHJE", "0JCE-00JI=0CJB", "BECA+BKHK=HKFF"},
                      "+x-",
                      kExampleLeadTable,
                      "I",
                      " HEAx  BG=DHJE\r\n  +    x    -    \r\n JCE-  JI= CJB\r\nBECA+BKHK=HKFF\r\n"},
        // With two bad characters the later one is named; letters after k
        // are not folded.
        InvalidPuzzle{"DigitThenLetter",
                      "HEA x B1 = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFz\r\n",
                      {"0HEAx00B1=DHJE", "0JCE-00JF=0CJB", "BECA+BKHK=HKFz"},
                      "+x-",
                      kExampleLeadTable,
                      "z",
                      " HEAx  B1=DHJE\r\n  +    x    -    \r\n JCE-  JF= CJB\r\nBECA+BKHK=HKFz\r\n"}),
    [](const ::testing::TestParamInfo<InvalidPuzzle>& param_info) {
      return std::string(param_info.param.label);
    });

struct MalformedPuzzle {
  const char* label;
  std::string content;
  int line;          // the line the screen names
  std::string text;  // that line as the screen shows it
};

std::ostream& operator<<(std::ostream& out, const MalformedPuzzle& puzzle) { return out << puzzle.label; }

class MalformedRow : public ::testing::TestWithParam<MalformedPuzzle> {};

TEST_P(MalformedRow, IsRefusedAndTheFileKept) {
  const MalformedPuzzle& puzzle = GetParam();
  TempFolder folder;
  const std::string file = folder.file("somtest.txt");
  write_file(file, puzzle.content);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.press("Enter");
  terminal.wait_for("The puzzle cannot be solved as it stands.");

  const std::vector<std::string> rows = terminal.rows();
  EXPECT_EQ(rows[0], "The puzzle cannot be solved as it stands.");
  const std::string screen = terminal.screen();
  EXPECT_NE(screen.find("Line " + std::to_string(puzzle.line) + " "), std::string::npos) << screen;
  EXPECT_NE(screen.find(puzzle.text), std::string::npos) << screen;

  terminal.type("x");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_EQ(read_file(file), puzzle.content);
  EXPECT_TRUE(terminal.terminal_settings_restored());
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, MalformedRow,
    ::testing::Values(
        MalformedPuzzle{"RowWithoutEquals",
                        "HEA x BG\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n", 1, "HEAxBG"},
        MalformedPuzzle{"NumberOfFiveLetters",
                        "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHKF = HKFF\r\n", 4,
                        "BECA+BKHKF=HKFF"}),
    [](const ::testing::TestParamInfo<MalformedPuzzle>& param_info) {
      return std::string(param_info.param.label);
    });

}  // namespace
}  // namespace lettercross::e2e
