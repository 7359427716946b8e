// Names and puzzle lines in UTF-8: drawn as the characters they are under a
// UTF-8 locale, as "?" under the C locale; the bytes in files unchanged.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

// "Ä" is no puzzle character; the row still lays out, as it has four bytes.
const std::string kPuzzleWithUmlaut = "HEA x BG = DH\xc3\x84\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";

bool has_line(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines) {
    if (line == wanted) return true;
  }
  return false;
}

struct Locale {
  const char* label;
  const char* setting;
  std::string name_shown;       // r\xc3\xa4tsel.txt as the screen shows it
  std::string character_shown;  // the \xc3\x84 the check names
};

std::ostream& operator<<(std::ostream& out, const Locale& locale) { return out << locale.label; }

class Utf8Name : public ::testing::TestWithParam<Locale> {};

// The name is typed with a slip: "x" and then the "\xc3\xa4" before it are
// erased, each by one Backspace, before the rest follows.
TEST_P(Utf8Name, IsEditedEchoedAndNamedByCharacter) {
  const Locale& locale = GetParam();
  TempFolder folder;
  const std::string name = "r\xc3\xa4tsel.txt";
  write_file(folder.file(name), kPuzzleWithUmlaut);
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt({"env", std::string("LC_ALL=") + locale.setting, LETTERCROSS_BINARY});
  terminal.type("r\xc3\xa4x");
  terminal.wait_for_row(5, prompt_row(locale.name_shown.substr(0, locale.name_shown.find('t')) + "x"));
  terminal.press("BSpace");
  terminal.press("BSpace");
  terminal.wait_for_row(5, prompt_row("r"));
  terminal.type("\xc3\xa4tsel.txt");
  terminal.press("Enter");
  terminal.wait_for("The detected charackter is");
  const std::vector<std::string> rows = terminal.rows();
  EXPECT_TRUE(has_line(rows, "The detected charackter is " + locale.character_shown)) << terminal.screen();
  terminal.type("x");
  EXPECT_EQ(terminal.wait_for_shell(), 0);

  const std::vector<std::string> history = terminal.history();
  EXPECT_TRUE(has_line(history, prompt_row(locale.name_shown))) << join_lines(history);
  EXPECT_TRUE(has_line(history, "elaborated file name: " + locale.name_shown)) << join_lines(history);
  // The file was found under its name, and its bytes went back unchanged.
  EXPECT_NE(read_file(folder.file(name)).find("DH\xc3\x84\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Utf8Name,
    ::testing::Values(Locale{"Utf8", "C.UTF-8", "r\xc3\xa4tsel.txt", "\xc3\x84"},
                      Locale{"C", "C", "r??tsel.txt", "??"}),
    [](const ::testing::TestParamInfo<Locale>& param_info) { return std::string(param_info.param.label); });

// Wide characters take two columns each: the echo, the error report and the
// shell's prompt after it stay where the screen model put them.
TEST(WideCharacters, TakeTwoColumnsEach) {
  TempFolder folder;
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt({"env", "LC_ALL=C.UTF-8", LETTERCROSS_BINARY});
  const std::string name = "\xe6\x97\xa5\xe6\x9c\xac.txt";  // two CJK characters
  terminal.type(name);
  terminal.press("Enter");
  EXPECT_EQ(terminal.wait_for_shell(), 1);
  EXPECT_EQ(mask_location(terminal.screen()), whole_screen(rows_until_error(name, name, {}, 53)));
}

}  // namespace
}  // namespace lettercross::e2e
