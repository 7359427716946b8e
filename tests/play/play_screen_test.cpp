// The game's screen as drawn for a state: the whole 80x25 and 40x16 screens,
// the marks of the equations in either locale, the notice of a window too
// small, and a resize on an in-memory terminal drawing the screen anew.
#include "play/play_screen.hpp"

#include <gtest/gtest.h>

#include "play/example_game.hpp"
#include "play/full_screen.hpp"
#include "support/memory_terminal.hpp"
#include "support/utf8_locale.hpp"

namespace lettercross {
namespace {

using testing::example_game;
using testing::type_keys;

std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

class PlayScreenTest : public ::testing::Test {
 protected:
  std::vector<std::string> draw(const PlayState& drawn, int rows, int columns, long long seconds = 65) {
    return draw_play_screen(PlayView{puzzle, drawn, "somtest.txt", seconds}, rows, columns);
  }

  const PlayPuzzle puzzle = example_game();
  // A5 and E0 set, B selected with 2 and 7 ruled out.
  const PlayState state = type_keys(puzzle, {}, "a5e0bx2x7");
};

TEST_F(PlayScreenTest, DrawsTheWholeGameAt80x25) {
  EXPECT_EQ(joined(draw(state, 25, 80)),
            "somtest.txt                                                            time 1:05\n"
            "\n"
            "   H05 x   BG = DHJ0       Row 1: HEA x BG = DHJE\n"
            "     +      x      -       Row 2: JCE - JF = CJB\n"
            "   JC0 -   JF =  CJB       Row 3: BECA + BKHK = HKFF\n"
            "     =      =      =       Column 1: HEA + JCE = BECA\n"
            "  B0C5 + BKHK = HKFF       Column 2: BG x JF = BKHK\n"
            "                           Column 3: DHJE - CJB = HKFF\n"
            "\n"
            "       0  1  2  3  4  5  6  7  8  9\n"
            "   A   -  .  .  .  .  5  .  .  .  .\n"
            "  >B<  -  .  x  .  .  -  .  x  .  .\n"
            "   C   -  .  .  .  .  -  .  .  .  .\n"
            "   D   -  .  .  .  .  -  .  .  .  .\n"
            "   E   0  .  .  .  .  -  .  .  .  .\n"
            "   F   -  .  .  .  .  -  .  .  .  .\n"
            "   G   -  .  .  .  .  -  .  .  .  .\n"
            "   H   -  .  .  .  .  -  .  .  .  .\n"
            "   J   -  .  .  .  .  -  .  .  .  .\n"
            "   K   -  .  .  .  .  -  .  .  .  .\n"
            "7 ruled out for B\n"
            "\n"
            "\n"
            "a-k/Up/Down letter  0-9 set  x then 0-9 rule out/in  Backspace clear\n"
            "? hint  ! apply hint  v verify  u undo  r redo  q quit\n");
}

TEST_F(PlayScreenTest, DrawsTheCompactGameAt40x16) {
  EXPECT_EQ(joined(draw(type_keys(puzzle, state, "v"), 16, 40)),
            "somtest.txt                    time 1:05\n"
            " H05 x   BG = DHJ0      0123456789\n"
            "   +      x      -    A -....5....\n"
            " JC0 -   JF =  CJB   >B<-.x..-.x..\n"
            "   =      =      =    C -....-....\n"
            "B0C5 + BKHK = HKFF    D -....-....\n"
            "                      E 0....-....\n"
            "Row 1                 F -....-....\n"
            "Row 2                 G -....-....\n"
            "Row 3                 H -....-....\n"
            "Column 1              J -....-....\n"
            "Column 2              K -....-....\n"
            "Column 3\n"
            "all set digits are right\n"
            "\n"
            "?hint !apply v u r q x0-9:rule out\n");
}

TEST_F(PlayScreenTest, LongMessagesWrapAtSpacesAndEndInDotsWhenTooLong) {
  PlayState talking = state;
  talking.message = std::string(70, 'a') + " " + std::string(70, 'b') + " " + std::string(70, 'c') + " more";
  const std::vector<std::string> rows = draw(talking, 25, 80);
  EXPECT_EQ(rows[20], std::string(70, 'a'));
  EXPECT_EQ(rows[21], std::string(70, 'b'));
  EXPECT_EQ(rows[22], std::string(70, 'c') + " more");
  const std::vector<std::string> compact = draw(talking, 16, 40);
  EXPECT_EQ(compact[13], std::string(40, 'a'));
  EXPECT_EQ(compact[14], std::string(30, 'a') + " bbbbbb...");
}

TEST_F(PlayScreenTest, MarksEquationsAndHintsInEitherLocale) {
  PlayState hinted = state;
  hinted.message = "so B \u2260 0, C \u2260 0";
  EXPECT_EQ(draw(hinted, 25, 80)[20], "so B != 0, C != 0") << "ASCII where only ASCII shows";

  // Row 1 right, Row 2 (JCE - JF = CJB) wrong with F = 8, B = 7.
  const PlayState marked = type_keys(puzzle, {}, "h2e0a5b7g6d3j8c1f9");
  const std::vector<std::string> plain = draw(marked, 25, 80);
  EXPECT_EQ(plain[2].substr(27), "Row 1: HEA x BG = DHJE        NO") << "B = 7 breaks Row 1 too";
  const PlayState row_one = type_keys(puzzle, {}, "h2e0a5b1g6d3j8");
  EXPECT_EQ(draw(row_one, 25, 80)[2].substr(27), "Row 1: HEA x BG = DHJE        ok");
  EXPECT_EQ(draw(row_one, 25, 80)[3].substr(27), "Row 2: JCE - JF = CJB") << "C and F are not set";

  Utf8Locale utf8;
  if (!utf8.available()) GTEST_SKIP() << "no UTF-8 locale";
  EXPECT_EQ(draw(row_one, 25, 80)[2].substr(27), "Row 1: HEA x BG = DHJE        \u2714");
  EXPECT_EQ(draw(marked, 25, 80)[2].substr(27), "Row 1: HEA x BG = DHJE        \u2718");
  EXPECT_EQ(draw(hinted, 25, 80)[20], "so B \u2260 0, C \u2260 0");
}

TEST_F(PlayScreenTest, SaysTheGameIsSolvedWithTheTime) {
  const PlayState solved = type_keys(puzzle, {}, testing::kExampleSolutionKeys);
  EXPECT_EQ(draw(solved, 25, 80, 3725)[20], "The puzzle is solved in 1:02:05. u takes a digit back, q leaves.");
}

TEST_F(PlayScreenTest, AWindowBelow40x16GetsANoticeAndAResizeDrawsTheWholeScreen) {
  for (const auto& size : {std::pair{15, 80}, std::pair{25, 39}}) {
    const std::vector<std::string> rows = draw(state, size.first, size.second);
    EXPECT_EQ(rows[0], std::string("enlarge the window to 40x16 or more").substr(0, size.second));
    EXPECT_EQ(joined(rows), rows[0] + "\n" + std::string(static_cast<std::size_t>(size.first) - 1, '\n'));
  }

  MemoryTerminal terminal(25, 80);
  FullScreen screen(terminal);
  const auto show = [&] {
    screen.follow_resize();
    screen.show(draw(state, screen.rows(), screen.columns()));
  };
  show();
  const std::string whole = terminal.screen_text();
  terminal.resize(16, 40);
  show();
  EXPECT_EQ(terminal.screen_text(), joined(draw(state, 16, 40)));
  terminal.resize(10, 30);
  show();
  EXPECT_EQ(terminal.screen_text(), "enlarge the window to 40x16 or\n");
  terminal.resize(25, 80);
  show();
  EXPECT_EQ(terminal.screen_text(), whole);
}

}  // namespace
}  // namespace lettercross
