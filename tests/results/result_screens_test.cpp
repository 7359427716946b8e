/*
 * Checks the screens after a solved puzzle by typing key scripts into a terminal held in memory.
 * The dialogue goes from a menu, by way of letter queries if h is pressed, to the full display,
 * where the next key decides whether the program goes on. The tests compare the text left on the
 * screen with the expected parts, and two of them end the dialogue early, by closed input and by a
 * break.
 */
#include "results/result_screens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/break_request.hpp"
#include "console/program_end.hpp"
#include "support/example_puzzle.hpp"
#include "support/example_screens.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace {

// The expected texts belong to the 125.4 seconds passed in below: 2 whole minutes on the first
// screen and 125 on the full display.
const std::vector<std::string> kSolvedScreen = example_solved_screen("2");
const std::vector<std::string>& kQueryHeader = kExampleQueryHeader;
const std::vector<std::string> kFullDisplay = example_full_display("somtest.txt", "125");

// What a 25-row screen shows after these lines, each ended by a line end.
std::string screen_after(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  lines.push_back("");  // the row the cursor stands on
  // Longer output has scrolled, so only the last 25 lines count, the cursor's row among them: 30
  // lines and that row make 31, and the first 6 are gone.
  if (lines.size() > 25) lines.erase(lines.begin(), lines.end() - 25);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

struct Dialogue {
  std::string keys;
  std::vector<std::vector<std::string>> screen;
  bool continues;
};

TEST(ResultScreens, KeyScriptsAndTheScreensTheyLeave) {
  // In the third script h opens the queries; a, b, h and k then show their digits, while i, the
  // capitals and the cursor key show nothing. There h is a letter like the others, and q leaves
  // for the full display. At the end only a small c continues.
  const std::vector<Dialogue> dialogues = {
      {"qs", {kSolvedScreen, kFullDisplay}, false},
      {"xQH\x1b[Aqc", {kSolvedScreen, kFullDisplay}, true},  // only q and h count at the menu
      {"habiQAhk\x1b[Bqc", {kSolvedScreen, kQueryHeader, {"a =  5", "b =  1", "h =  2", "k =  4"}, kFullDisplay}, true},
      {"hqC", {kSolvedScreen, kQueryHeader, kFullDisplay}, false},  // upper-case C is not c
      {"q\x1b[B", {kSolvedScreen, kFullDisplay}, false},           // nor is a cursor key
  };
  for (const Dialogue& dialogue : dialogues) {
    MemoryTerminal terminal;
    Screen screen(terminal);
    Keyboard keyboard(terminal);
    terminal.type(dialogue.keys);
    const bool continued = show_result_screens(screen, keyboard, example_laid_out_lines(),
                                               "somtest.txt", example_solution_digits(), 125.4f);
    EXPECT_EQ(continued, dialogue.continues) << dialogue.keys;
    EXPECT_EQ(terminal.screen_text(), screen_after(dialogue.screen)) << dialogue.keys;
  }
}

TEST(ResultScreens, WholeMinutesOnly) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  // No keys at all: the closed input ends the program at the menu.
  EXPECT_THROW(show_result_screens(screen, keyboard, example_laid_out_lines(), "p.txt",
                                   example_solution_digits(), 59.9f),
               ProgramEnd);
  EXPECT_EQ(terminal.row_text(1), "Puzzle is solved in:  0  minutes");
}

TEST(ResultScreens, BreakAtTheLetterQueriesEndsAtTheNextKey) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  terminal.type("ha");
  terminal.press_break();
  terminal.type("b");
  EXPECT_THROW(show_result_screens(screen, keyboard, example_laid_out_lines(), "p.txt",
                                   example_solution_digits(), 125.4f),
               ProgramEnd);
  EXPECT_EQ(terminal.screen_text(), screen_after({kSolvedScreen, kQueryHeader, {"a =  5"}}));
  // The request is state shared by the whole process and would otherwise end the dialogue of a
  // later test. The checks above are EXPECTs, which do not return on failure, so this line is
  // still reached.
  clear_break_request();
}

}  // namespace
}  // namespace lettercross
