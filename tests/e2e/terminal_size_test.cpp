// Terminals of other sizes than 80x25, and windows resized while the program
// runs: nothing is written outside the terminal, and what the program writes
// appears complete and in order.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

std::string without_spaces(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    for (const char c : line) {
      if (c != ' ') text += c;
    }
  }
  return text;
}

// Whether every text comes after the one before it in `lines`, spaces
// ignored: a narrow terminal wraps texts at other places than a wide one.
std::string missing_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& texts) {
  const std::string shown = without_spaces(lines);
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t at = shown.find(without_spaces({text}), from);
    if (at == std::string::npos) return "\"" + text + "\" missing or out of order in:\n" + join_lines(lines);
    from = at + without_spaces({text}).size();
  }
  return "";
}

struct Size {
  int columns;
  int rows;
};

std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.columns << "x" << size.rows; }

class SmallTerminal : public ::testing::TestWithParam<Size> {};

// The invalid-character screen places its headline on row 7, column 20:
// on fewer rows or columns that place is the last row or column.
TEST_P(SmallTerminal, ShowsTheInvalidCharacterScreenInOrder) {
  TempFolder folder;
  write_file(folder.file("somtest.txt"), "HEA x BG = DHJI\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n");
  ProgramTerminal terminal(folder.path(), GetParam().columns, GetParam().rows);
  // Typed ahead, as the prompt wraps on a narrow terminal: Enter takes the
  // puzzle, and the "x" waits until the screen that waits for a key.
  terminal.start({}, "\rx");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_TRUE(terminal.terminal_settings_restored());
  EXPECT_EQ(missing_in_order(terminal.history(),
                             {"There is at least 1 character in the puzzle which is not valid",
                              "The detected charackter is I", "0HEAx00BG=DHJI", "+x-", "0JCE-00JF=0CJB",
                              "BECA+BKHK=HKFF", "$"}),
            "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallTerminal, ::testing::Values(Size{80, 6}, Size{15, 25}, Size{10, 3}),
                         [](const ::testing::TestParamInfo<Size>& param_info) {
                           return std::to_string(param_info.param.columns) + "x" +
                                  std::to_string(param_info.param.rows);
                         });

// The lines from the last `first` to the end of what the terminal has shown.
std::vector<std::string> lines_from_last(const std::vector<std::string>& lines, const std::string& first) {
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i] == first) return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
  }
  ADD_FAILURE() << "the terminal never showed \"" << first << "\"";
  return {};
}

enum class When { kAtThePrompt, kAtTheMenu, kAtTheLastPrompt };

struct Resize {
  const char* label;
  When when;
  Size size;
};

std::ostream& operator<<(std::ostream& out, const Resize& resize) { return out << resize.label; }

class ResizedWindow : public ::testing::TestWithParam<Resize> {};

TEST_P(ResizedWindow, WhatFollowsIsCompleteAndInOrder) {
  const Resize& resize = GetParam();
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  if (resize.when == When::kAtThePrompt) {
    terminal.type("som");
    terminal.resize(resize.size.columns, resize.size.rows);
    terminal.type("test.txt");
  }
  terminal.press("Enter");
  terminal.wait_for("Type q to finish; type h for help");
  if (resize.when == When::kAtTheMenu) terminal.resize(resize.size.columns, resize.size.rows);
  terminal.type("q");
  terminal.wait_for(kFullDisplayEnd);

  const std::vector<std::string> full_display = example_full_display("somtest.txt", "#");
  EXPECT_EQ(join_lines(mask_times(lines_from_last(terminal.history(), full_display[1]))),
            join_lines({full_display.begin() + 1, full_display.end()}));

  if (resize.when == When::kAtTheLastPrompt) {
    terminal.resize(resize.size.columns, resize.size.rows);
    terminal.type("c");
    terminal.wait_for("Hit key to abort program");
    EXPECT_EQ(join_lines(mask_times(lines_from_last(terminal.history(), kFullDisplayEnd))),
              join_lines(concat({{kFullDisplayEnd},
                                 example_progress(5, 1, 7, 9, 9, 9, 411),
                                 {"SORRY NO SOLUTION FOUND", "", "Hit key to abort program"}})));
  }
  terminal.type("s");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_TRUE(terminal.terminal_settings_restored());
  EXPECT_EQ(mask_times(read_file(folder.file("somtest.txt"))).substr(0, kExampleRewritten.size()),
            kExampleRewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ResizedWindow,
    ::testing::Values(Resize{"SmallerAtThePrompt", When::kAtThePrompt, {80, 12}},
                      Resize{"LargerAtThePrompt", When::kAtThePrompt, {100, 40}},
                      Resize{"SmallerAtTheMenu", When::kAtTheMenu, {80, 12}},
                      Resize{"LargerAtTheMenu", When::kAtTheMenu, {100, 40}},
                      Resize{"SmallerAtTheLastPrompt", When::kAtTheLastPrompt, {80, 12}},
                      Resize{"LargerAtTheLastPrompt", When::kAtTheLastPrompt, {100, 40}}),
    [](const ::testing::TestParamInfo<Resize>& param_info) { return std::string(param_info.param.label); });

struct Moment {
  const char* label;
  std::string keys;   // typed at the solved screen to get there; none at the prompt
  std::string ready;  // what shows when the program waits there
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) { return out << moment.label; }

class NarrowedAndWidenedAgain : public ::testing::TestWithParam<Moment> {};

// Text wider than a narrowed window is cut on the screen only: widened
// again, the window shows every character it showed before.
TEST_P(NarrowedAndWidenedAgain, ShowsAllItShowedBefore) {
  const Moment& moment = GetParam();
  TempFolder folder;
  write_file(folder.file("somtest.txt"), example_puzzle());
  ProgramTerminal terminal(folder.path());
  terminal.start_at_prompt();
  if (moment.keys.empty()) {
    terminal.type("som");
  } else {
    terminal.press("Enter");
    terminal.wait_for(kSolvedScreen[2]);
    terminal.type(moment.keys);
  }
  terminal.wait_for(moment.ready);
  const std::string before = terminal.screen();

  terminal.resize_and_wait_for_repaint(10, kRows);
  terminal.resize_and_wait_for_repaint(kColumns, kRows);
  terminal.wait_until([&](const std::string& screen) { return screen == before; }, "the screen before:\n" + before);

  terminal.press("C-c");
  EXPECT_EQ(terminal.wait_for_shell(), 0);
  EXPECT_TRUE(terminal.terminal_settings_restored());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NarrowedAndWidenedAgain,
    ::testing::Values(Moment{"AtThePrompt", "", prompt_row("som")},
                      Moment{"AtTheSolvedScreen", "x", kSolvedScreen[2]},
                      Moment{"AtTheLetterQueries", "hab", "b =  1"},
                      Moment{"AtTheFullDisplay", "q", kFullDisplayEnd}),
    [](const ::testing::TestParamInfo<Moment>& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace lettercross::e2e
