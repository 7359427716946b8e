// The start of every run: the introduction, the file-name prompt with its
// line editing and default name, and the fatal error reports for puzzle
// files that cannot be read. Each case ends in an error report, which makes
// the whole screen fixed and comparable.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

// A puzzle that stops after its third line, last line end included.
const std::string kThreeLines =
    "HEA x BG = DHJE\r\n"
    "+   x   -\r\n"
    "JCE - JF = CJB\r\n";

struct NameEntry {
  const char* label;
  // Keys as typed, in turns: text typed as it is, or a key name in <>.
  std::vector<std::string> keys;
  // The typed line as the prompt row finally shows it, after the editing.
  std::string shown;
  // The file name the program takes from it.
  std::string name;
  // A file named as the program would wrongly take the line; it holds only
  // three lines, so opening it would end in code 62 instead of 53.
  std::string decoy = {};
  // The rows from the prompt on, where a long line makes them differ from
  // the usual prompt, echo, empty row, report and shell prompt.
  std::vector<std::string> rows = {};
};

// A file name of `length` characters.
std::string long_name(std::size_t length) { return std::string(length - 4, 'n') + ".txt"; }

// Names that fill the prompt row and the echo row to their last column, or
// just beyond it.
const std::string kFillsPromptRow = long_name(48);
const std::string kFillsEchoRow = long_name(58);
const std::string kOverfillsEchoRow = long_name(59);

std::ostream& operator<<(std::ostream& out, const NameEntry& entry) { return out << entry.label; }

class FileNamePrompt : public ::testing::TestWithParam<NameEntry> {};

// No puzzle file exists in the folder, so every name ends in code 53 right
// after the program has echoed the name it took.
TEST_P(FileNamePrompt, EchoesTheNameItTookAndReportsTheMissingFile) {
  const NameEntry& entry = GetParam();
  TempFolder folder;
  if (!entry.decoy.empty()) write_file(folder.file(entry.decoy), kThreeLines);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  ASSERT_EQ(terminal.screen(), whole_screen([] {
              std::vector<std::string> rows = kIntroduction;
              rows.push_back("filename with extention (.txt)?");
              return rows;
            }()));
  ASSERT_TRUE(terminal.cursor_visible()) << "the cursor shows while a name is typed";

  for (const std::string& key : entry.keys) {
    if (key.size() > 2 && key.front() == '<' && key.back() == '>') {
      terminal.press(key.substr(1, key.size() - 2));
      // A lone Esc is told from the start of a key sequence by a pause; the
      // erased row is awaited before anything else is typed.
      if (key == "<Escape>") terminal.wait_for_row(5, prompt_row(""));
    } else {
      terminal.type(key);
    }
  }
  terminal.wait_for_row(5, prompt_row(entry.shown));
  terminal.press("Enter");

  EXPECT_EQ(terminal.wait_for_shell(), 1);
  std::vector<std::string> expected = rows_until_error(entry.shown, entry.name, {}, 53);
  if (!entry.rows.empty()) {
    expected.resize(kIntroduction.size());
    expected.insert(expected.end(), entry.rows.begin(), entry.rows.end());
  }
  EXPECT_EQ(mask_location(terminal.screen()), whole_screen(expected));
  EXPECT_TRUE(terminal.terminal_settings_restored())
      << "before: " << terminal.settings_before() << "after:  " << terminal.settings_after();
  EXPECT_TRUE(terminal.cursor_visible());
  EXPECT_FALSE(file_exists(folder.file(entry.name))) << "reading a missing file creates nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNamePrompt,
    ::testing::Values(
        NameEntry{"EnterAloneMeansTheExample", {}, "", "somtest.txt"},
        NameEntry{"TypedName", {"nosuch.txt"}, "nosuch.txt", "nosuch.txt"},
        // Spaces before the name go, spaces after it stay part of it.
        NameEntry{"SpacesAroundTheName", {"  spaced.txt  "}, "  spaced.txt", "spaced.txt  ",
                  "spaced.txt"},
        // Nothing before the first comma: the default name, not the rest.
        NameEntry{"LeadingCommaMeansTheExample", {",x.txt"}, ",x.txt", "somtest.txt", "x.txt"},
        NameEntry{"CommaEndsTheName", {"first.txt,second.txt"}, "first.txt,second.txt",
                  "first.txt", "first.txt,second.txt"},
        NameEntry{"QuotesKeepTheComma", {"\"a,b.txt\""}, "\"a,b.txt\"", "a,b.txt", "\"a"},
        // Esc drops everything typed; Backspace and the left cursor key
        // drop the last character.
        NameEntry{"EditedName",
                  {"wrong.txt", "<Escape>", "abx", "<BSpace>", "c.txq", "<Left>", "t"},
                  "abc.txt",
                  "abc.txt"},
        // The typed line wraps; Backspace takes characters back across the
        // row boundary. A line that ends in the last column leaves the cursor
        // on the next row, so the line end after it leaves that row empty.
        NameEntry{"TypedLineEndsInTheLastColumn",
                  {kFillsPromptRow + "X", "<BSpace>", "<BSpace>", "t"},
                  kFillsPromptRow,
                  kFillsPromptRow,
                  "",
                  {prompt_row(kFillsPromptRow), "", "elaborated file name: " + kFillsPromptRow, "",
                   "Error 53 at pgm-ctr: #", "$"}},
        // The echo ends in the last column: an empty row follows it, and the
        // report's own line end makes a second one.
        NameEntry{"EchoEndsInTheLastColumn",
                  {kFillsEchoRow},
                  kFillsEchoRow.substr(0, 48),
                  kFillsEchoRow,
                  "",
                  {prompt_row(kFillsEchoRow.substr(0, 48)), kFillsEchoRow.substr(48),
                   "elaborated file name: " + kFillsEchoRow, "", "", "Error 53 at pgm-ctr: #", "$"}},
        // A name that does not fit after the label starts a row of its own.
        NameEntry{"EchoedNameTooLongForItsRow",
                  {kOverfillsEchoRow},
                  kOverfillsEchoRow.substr(0, 48),
                  kOverfillsEchoRow,
                  "",
                  {prompt_row(kOverfillsEchoRow.substr(0, 48)), kOverfillsEchoRow.substr(48),
                   "elaborated file name:", kOverfillsEchoRow, "", "Error 53 at pgm-ctr: #", "$"}}),
    [](const ::testing::TestParamInfo<NameEntry>& param_info) { return std::string(param_info.param.label); });

// Keys typed before the program has set up the terminal - a user who
// pastes the command and the name together - must wait for the prompt as
// they do while the program is busy, not be thrown away.
TEST(FileNamePromptTypeAhead, NameTypedBeforeTheProgramStartsIsKept) {
  TempFolder folder;
  ProgramTerminal terminal(folder.path());
  // The name follows the command line at once, so it reaches the terminal
  // before the program has started.
  terminal.start({}, "nosuch.txt\r");
  EXPECT_EQ(terminal.wait_for_shell(), 1);
  EXPECT_EQ(mask_location(terminal.screen()),
            whole_screen(rows_until_error("nosuch.txt", "nosuch.txt", {}, 53)));
}

struct UnreadablePuzzle {
  const char* label;
  std::string typed;     // the name typed at the prompt
  std::string file;      // a file made in the folder first, if any
  std::string content;   // its bytes
  int code;              // the code of the error report
};

std::ostream& operator<<(std::ostream& out, const UnreadablePuzzle& puzzle) { return out << puzzle.label; }

class UnreadablePuzzleFile : public ::testing::TestWithParam<UnreadablePuzzle> {};

TEST_P(UnreadablePuzzleFile, EndsWithTheErrorReportAndLeavesTheFileAlone) {
  const UnreadablePuzzle& puzzle = GetParam();
  TempFolder folder;
  if (!puzzle.file.empty()) write_file(folder.file(puzzle.file), puzzle.content);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  terminal.type(puzzle.typed);
  terminal.press("Enter");

  EXPECT_EQ(terminal.wait_for_shell(), 1);
  EXPECT_EQ(mask_location(terminal.screen()),
            whole_screen(rows_until_error(puzzle.typed, puzzle.typed, {}, puzzle.code)));
  EXPECT_TRUE(terminal.terminal_settings_restored());
  if (!puzzle.file.empty()) {
    EXPECT_EQ(read_file(folder.file(puzzle.file)), puzzle.content) << "a puzzle that was not read is not rewritten";
  }
}

const std::string kSolvablePuzzle =
    "HEA x BG = DHJE\r\n"
    "+   x   -\r\n"
    "JCE - JF = CJB\r\n"
    "BECA + BKHK = HKFF\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePuzzleFile,
    ::testing::Values(
        UnreadablePuzzle{"MissingFolder", "nofolder/puzzle.txt", "", "", 76},
        UnreadablePuzzle{"Wildcard", "*.txt", "somtest.txt", kSolvablePuzzle, 64},
        UnreadablePuzzle{"QuestionMark", "somtest.tx?", "somtest.txt", kSolvablePuzzle, 64},
        // A file with a last line end still has only three lines.
        UnreadablePuzzle{"ThreeLines", "three.txt", "three.txt", kThreeLines, 62}),
    [](const ::testing::TestParamInfo<UnreadablePuzzle>& param_info) {
      return std::string(param_info.param.label);
    });

// The prompt and the typed line as the screen shows them: the rows from the
// last one the prompt starts, joined, with the spaces left out, since a
// narrow window breaks them at other places.
std::string shown_prompt_line(const std::string& screen) {
  std::string joined;
  std::size_t start = screen.rfind("filename");
  if (start == std::string::npos) return "(no prompt)";
  for (const char c : screen.substr(start)) {
    if (c != ' ' && c != '\n') joined += c;
  }
  return joined;
}

void wait_for_prompt_line(ProgramTerminal& terminal, const std::string& typed) {
  const std::string expected = "filenamewithextention(.txt)?" + typed;
  terminal.wait_until([&](const std::string& screen) { return shown_prompt_line(screen) == expected; },
                      "the prompt line " + expected);
}

// After a resize the prompt and the typed line are drawn again at the new
// width, so the editing keys erase what the screen shows, and the screen
// shows exactly the name that Enter takes.
TEST(FileNamePromptResized, ShowsExactlyTheNameEnterTakes) {
  TempFolder folder;
  ProgramTerminal terminal(folder.path(), 40, 12);
  terminal.start_at_prompt();
  terminal.type("this/is/a/rather/long/name/for/a/puzzle/file.txt");
  wait_for_prompt_line(terminal, "this/is/a/rather/long/name/for/a/puzzle/file.txt");

  terminal.resize_and_wait_for_repaint(20, 12);
  for (int i = 0; i < 24; ++i) terminal.press("BSpace");
  terminal.type("XYZ");
  wait_for_prompt_line(terminal, "this/is/a/rather/long/naXYZ");

  terminal.resize_and_wait_for_repaint(30, 12);
  terminal.press("Escape");
  wait_for_prompt_line(terminal, "");

  terminal.type("wider.txt");
  terminal.resize_and_wait_for_repaint(60, 12);
  terminal.press("BSpace");
  wait_for_prompt_line(terminal, "wider.tx");
  terminal.press("Enter");
  terminal.wait_for("elaborated file name: wider.tx");
  EXPECT_EQ(terminal.wait_for_shell(), 1);
  EXPECT_NE(terminal.screen().find("Error 53"), std::string::npos) << terminal.screen();
}

}  // namespace
}  // namespace lettercross::e2e
