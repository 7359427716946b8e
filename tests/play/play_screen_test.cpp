// The game's screen as drawn for a state: the whole screens at 80x24, 80x25,
// 40x16 and 120x40, the attributes of each cell (the selected letter, the
// digits set, given and clashing, the marks of the equations), the signs
// of either locale, messages wrapped and never cut, the help, the messages
// and the pause screens, the notice of a window too small, and a resize on
// an in-memory terminal drawing the screen anew.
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

// Builds game states, mostly by typing keys into the example puzzle, draws them into in-memory
// frames and compares the rows as text and single cells as styles. The fixture holds the puzzle
// and a starting state; its frame is the full drawing, which draw reduces to rows and joined turns
// into one string for comparing or searching a whole screen. Row vectors count from 0 while
// style_at counts from 1, so rows[9] and style_at(10, ...) speak of the same line. The last test
// sends frames through FullScreen to a terminal in memory, to see what a resize leaves behind.
std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The state with its message kept, as press_key keeps it.
PlayState keep_then(PlayState state) {
  // Changes its argument in place; the state came in by value, so the caller's own is not touched.
  keep_message(state);
  return state;
}

// Most tests start from the one state held here, drawn with the ASCII signs unless asked
// otherwise. GoogleTest builds a new fixture for each test, so nothing carries over between them.
class PlayScreenTest : public ::testing::Test {
 protected:
  // Gives the whole frame, for tests that need styles or most_scroll besides the text. The default
  // of 65 seconds shows as 1:05.
  PlayFrame frame(const PlayState& drawn, int rows, int columns, long long seconds = 65, bool utf8 = false) {
    return draw_play_screen(PlayView{puzzle, drawn, "somtest.txt", seconds, utf8}, rows, columns);
  }
  // Rows come back without their trailing blanks, so an empty row is an empty string and expected
  // texts must not be padded at the end.
  std::vector<std::string> draw(const PlayState& drawn, int rows, int columns, long long seconds = 65,
                                bool utf8 = false) {
    return frame_rows(frame(drawn, rows, columns, seconds, utf8).screen);
  }
  // Where `text` starts on the row (column from 1); 0 when it is not there.
  static int column_of(const std::vector<std::string>& rows, int row, const std::string& text) {
    const std::size_t at = rows[static_cast<std::size_t>(row - 1)].find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }

  // Must stay declared before `state`: members are initialised in order of declaration, and the
  // keys of `state` are pressed on this puzzle.
  const PlayPuzzle puzzle = example_game();
  // A5 and E0 set, B selected with 2 and 7 ruled out.
  const PlayState state = type_keys(puzzle, {}, "a5e0bx2x7");
};

// Fixes the full layout row by row: grid and table side by side from row 3, the equations under
// the grid, the message on row 17, the keys on the last row. With A = 5 and E = 0, columns 5 and 0
// of the table show `-` for the other letters, while B's own exclusions, 2 and 7, show `x`.
TEST_F(PlayScreenTest, DrawsTheWholeGameAt80x25) {
  EXPECT_EQ(joined(draw(state, 25, 80)),
            "somtest.txt                                                            time 1:05\n"
            "\n"
            "   H05 x   BG = DHJ0                        0  1  2  3  4  5  6  7  8  9\n"
            "     +      x      -                    A   -  .  .  .  .  5  .  .  .  .\n"
            "   JC0 -   JF =  CJB                   >B<  -  .  x  .  .  -  .  x  .  .\n"
            "     =      =      =                    C   -  .  .  .  .  -  .  .  .  .\n"
            "  B0C5 + BKHK = HKFF                    D   -  .  .  .  .  -  .  .  .  .\n"
            "                                        E   0  .  .  .  .  -  .  .  .  .\n"
            "                                        F   -  .  .  .  .  -  .  .  .  .\n"
            "Row 1: HEA x BG = DHJE                  G   -  .  .  .  .  -  .  .  .  .\n"
            "Row 2: JCE - JF = CJB                   H   -  .  .  .  .  -  .  .  .  .\n"
            "Row 3: BECA + BKHK = HKFF               J   -  .  .  .  .  -  .  .  .  .\n"
            "Column 1: HEA + JCE = BECA              K   -  .  .  .  .  -  .  .  .  .\n"
            "Column 2: BG x JF = BKHK\n"
            "Column 3: DHJE - CJB = HKFF            . open  x ruled out  - taken\n"
            "                                       * from a hint or =  ! a shared digit\n"
            "7 ruled out for B\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "F1 or / keys  a-k letter  0-9 set  x rule out  ? hint  ! apply  u undo  q quit\n");
}

TEST_F(PlayScreenTest, TheFullLayoutFrom80x24AndTheFreeRowsGoToTheMessage) {
  const std::vector<std::string> at_25 = draw(state, 25, 80);
  const std::vector<std::string> at_24 = draw(state, 24, 80);
  // The first 22 rows do not depend on the height. A taller window adds rows between the message
  // and the keys, so the keys are at index 23 of 24 rows and at index 24 of 25.
  EXPECT_EQ(std::vector<std::string>(at_24.begin(), at_24.begin() + 22),
            std::vector<std::string>(at_25.begin(), at_25.begin() + 22))
      << "80x24, the size most terminals open at, has the full layout";
  EXPECT_EQ(at_24[23], at_25[24]) << "the keys on the last row";

  PlayState talking = state;
  talking.message = std::string(300, 'a');
  for (int word = 0; word < 400; ++word) talking.message += " word" + std::to_string(word);
  const std::vector<std::string> big = draw(talking, 40, 120);
  EXPECT_EQ(big[0].size(), 120u) << "the time at the right edge";
  EXPECT_EQ(big[16], std::string(120, 'a')) << "the message from row 17, as wide as the window";
  // The 300 letters fill rows 17 and 18 (120 each) and leave 60 on row 19. The remaining 60
  // columns take exactly ten words, as " word0" to " word9" are six characters each.
  EXPECT_EQ(big[18], std::string(60, 'a') + " word0 word1 word2 word3 word4 word5 word6 word7 word8 word9");
  // Index 37 is row 38, the last of the message rows 17 to 38. The notice takes the place of text
  // there, so 21 rows of the message itself are seen.
  EXPECT_EQ(big[37], "(more: m shows the whole message)") << "22 rows for it at 120x40, the last says the rest is there";
  EXPECT_EQ(big[39], at_25[24]);
}

TEST_F(PlayScreenTest, DrawsTheCompactGameAt40x16WithTheMarksOnTheGrid) {
  // The compact layout has no list of equations and gives each digit of the table one column. The
  // first message row is exactly 40 characters long, so wrapping uses the full width and drops the
  // space at the break. Rows 13 to 15 belong to the message, and the third stays empty here.
  EXPECT_EQ(joined(draw(type_keys(puzzle, state, "v"), 16, 40)),
            "somtest.txt                    time 1:05\n"
            " H05 x   BG = DHJ0        0123456789\n"
            "   +      x      -      A -....5....\n"
            " JC0 -   JF =  CJB     >B<-.x..-.x..\n"
            "   =      =      =      C -....-....\n"
            "B0C5 + BKHK = HKFF      D -....-....\n"
            "                        E 0....-....\n"
            "                        F -....-....\n"
            "                        G -....-....\n"
            "                        H -....-....\n"
            "                        J -....-....\n"
            "                        K -....-....\n"
            "all set digits are right; no digit ruled\n"
            "out is wrong\n"
            "\n"
            "F1 keys  ? hint  ! apply  u undo  q quit\n");
  // Row 1 right and Column 1 (HEA + JCE = BECA) wrong: marked after the row
  // and under the column.
  // Column 2 (BG x JF = BKHK) wrong: 16 x 89 = 1424, not 1323.
  const PlayState marked = type_keys(puzzle, {}, "h2e0a5b1g6d3j8f9k3");
  // K is given 3 although D holds it already: the clash is accepted, and BKHK reads 1323. With the
  // solution's K = 4 it would read 1424, which is 16 x 89.
  const std::vector<std::string> rows = draw(marked, 16, 40);
  EXPECT_EQ(rows[1].substr(0, 21), " 205 x   16 = 3280 ok");
  EXPECT_EQ(rows[6].substr(0, 21), "         NO          ") << "under the column's numbers";
}

TEST_F(PlayScreenTest, TheSelectedLetterDigitsAndMarksStandOut) {
  // A5 E0 set; C5 a clash with A; D revealed (3); selected: E.
  const PlayState marked = type_keys(puzzle, {}, "a5e0c5d=e");
  const PlayFrame drawn = frame(marked, 25, 80);
  const ScreenCopy& screen = drawn.screen;
  const std::vector<std::string> rows = frame_rows(screen);
  // Stops the test if the text has moved, since the style checks below count columns in this row:
  // H at 4, E at 5, A at 6, D at 17 and the second E at 20.
  ASSERT_EQ(rows[2].substr(0, 22), "   H05 x   BG = 3HJ0  ");
  const TextStyle clash(TextStyle::kBold, TextStyle::kRed);
  EXPECT_EQ(screen.style_at(3, 4), kPlainStyle) << "a letter not set";
  EXPECT_EQ(screen.style_at(3, 5), TextStyle(TextStyle::kBold | TextStyle::kReverse)) << "E: set and selected";
  EXPECT_EQ(screen.style_at(3, 6), clash) << "A = 5, held by C too";
  EXPECT_EQ(screen.style_at(3, 17), TextStyle(TextStyle::kUnderline, TextStyle::kCyan)) << "D, revealed";
  EXPECT_EQ(screen.style_at(3, 20), TextStyle(TextStyle::kBold | TextStyle::kReverse)) << "E again, set and selected";
  // The table: E's label reversed, A's 5 a clash with its "!" after the row,
  // D's 3 from a reveal with its "*".
  EXPECT_EQ(rows[7].substr(39), ">E<  0  .  .  -  .  -  .  .  .  .");
  // The reverse style covers the two pointers as well as the letter between them, three cells in
  // all.
  for (int column = 40; column <= 42; ++column) EXPECT_TRUE(screen.style_at(8, column).has(TextStyle::kReverse));
  EXPECT_EQ(rows[3].substr(39), " A   -  .  .  -  .  5  .  .  .  .  !");
  // Digit 0 of the table is at column 45 and each further digit three columns on, so 5 is at 45 +
  // 15 = 60 and 3 at 45 + 9 = 54. The mark after the row follows digit 9 (column 72) at 75.
  EXPECT_EQ(screen.style_at(4, 60), clash);
  EXPECT_EQ(screen.style_at(4, 75), clash);
  EXPECT_EQ(rows[6].substr(39), " D   -  .  .  3  .  -  .  .  .  .  *");
  EXPECT_EQ(screen.style_at(7, 54), TextStyle(TextStyle::kUnderline, TextStyle::kCyan));
  EXPECT_EQ(screen.style_at(7, 75), TextStyle(TextStyle::kUnderline, TextStyle::kCyan));
  // The selected letter in the equations, never in their names.
  EXPECT_TRUE(screen.style_at(10, 9).has(TextStyle::kReverse)) << rows[9];  // Row 1: HEA
  // C is set and clashes with A, so a drawing that styled letters wherever they occur would colour
  // this cell as well.
  EXPECT_EQ(screen.style_at(13, 1), kPlainStyle) << "the C of Column";
}

TEST_F(PlayScreenTest, MarksEquationsAndHintsInEitherLocale) {
  PlayState hinted = state;
  hinted.message = "so B \u2260 0, C \u2260 0";
  // The message itself keeps the sign; it is replaced while drawing, so the same state can be
  // drawn for either locale, as the end of this test does.
  EXPECT_EQ(draw(hinted, 25, 80)[16], "so B != 0, C != 0") << "ASCII where only ASCII shows";

  // Row 1 right, Row 2 (JCE - JF = CJB) wrong with F = 8, B = 7.
  const PlayState marked = type_keys(puzzle, {}, "h2e0a5b7g6d3j8c1f9");
  const std::vector<std::string> plain = draw(marked, 25, 80);
  // 205 x 76 is 15580, not 3280.
  EXPECT_EQ(plain[9].substr(0, 32), "Row 1: HEA x BG = DHJE        NO") << "B = 7 breaks Row 1 too";
  EXPECT_EQ(plain[2].substr(0, 23), "   205 x   76 = 3280 NO");
  const PlayFrame marked_frame = frame(marked, 25, 80);
  EXPECT_EQ(marked_frame.screen.style_at(3, 22), TextStyle(TextStyle::kBold, TextStyle::kRed)) << "a false equation";
  const PlayState row_one = type_keys(puzzle, {}, "h2e0a5b1g6d3j8");
  EXPECT_EQ(draw(row_one, 25, 80)[9].substr(0, 32), "Row 1: HEA x BG = DHJE        ok");
  // An equation gets no mark until its letters are all set. The row is 21 characters of text and
  // 18 spaces, up to the table's first column, 40.
  EXPECT_EQ(draw(row_one, 25, 80)[10].substr(0, 39), "Row 2: JCE - JF = CJB" + std::string(18, ' '))
      << "C and F are not set";
  EXPECT_EQ(frame(row_one, 25, 80).screen.style_at(10, 31), TextStyle(TextStyle::kBold, TextStyle::kGreen));

  // The ASCII checks stand before this point, so a machine without such a locale skips just the
  // ones below.
  Utf8Locale utf8;
  if (!utf8.available()) GTEST_SKIP() << "no UTF-8 locale";
  // substr counts bytes, and each of these signs takes three in UTF-8: 33 bytes are 30 columns of
  // text and one sign. On the grid row below, 24 bytes are 21 columns and the sign.
  EXPECT_EQ(draw(row_one, 25, 80, 65, true)[9].substr(0, 33), "Row 1: HEA x BG = DHJE        \u2713");
  EXPECT_EQ(draw(row_one, 25, 80, 65, true)[2].substr(0, 24), "   205 x   16 = 3280 \u2713");
  EXPECT_EQ(draw(marked, 25, 80, 65, true)[9].substr(0, 33), "Row 1: HEA x BG = DHJE        \u2717");
  EXPECT_EQ(draw(hinted, 25, 80, 65, true)[16], "so B \u2260 0, C \u2260 0");
}

TEST_F(PlayScreenTest, MessagesWrapAtSpacesAndAreNeverCut) {
  PlayState talking = state;
  // At 80 columns the b's do not fit behind the 70 a's and start a new row. The 90 c's fit on no
  // row, so they break after 80, and the 10 left share a row with the last word.
  talking.message = std::string(70, 'a') + " " + std::string(70, 'b') + " " + std::string(90, 'c') + " more";
  const std::vector<std::string> rows = draw(talking, 25, 80);
  EXPECT_EQ(rows[16], std::string(70, 'a'));
  EXPECT_EQ(rows[17], std::string(70, 'b'));
  EXPECT_EQ(rows[18], std::string(80, 'c')) << "a word longer than a row is broken, not cut";
  EXPECT_EQ(rows[19], std::string(10, 'c') + " more");
  // At 40x16 three rows: the rest is there on the messages screen.
  const std::vector<std::string> compact = draw(talking, 16, 40);
  // At 40 columns the a's alone take two of the three message rows (40 + 30), and the third goes
  // to the notice.
  EXPECT_EQ(compact[12], std::string(40, 'a'));
  EXPECT_EQ(compact[13], std::string(30, 'a'));
  EXPECT_EQ(compact[14], "(more: m shows the whole message)");

  // The text was put straight into `message`, not by a key, so it has to be kept by hand before
  // `m` can list it.
  const PlayState reading = type_keys(puzzle, keep_then(talking), "m");
  const std::vector<std::string> messages = draw(reading, 16, 40);
  EXPECT_EQ(messages[0], "Messages, the last at the end");
  const std::string text = joined(messages);
  // Further rows of a message are indented by two, which leaves 38 of the 40 columns: the 90 c's
  // break into 38 + 38 + 14, and "more" still fits behind the last 14.
  EXPECT_NE(text.find("\n  cccccccccccccc more\n"), std::string::npos) << "the whole text, to its end:\n" << text;
  EXPECT_NE(text.find("\n7 ruled out for B\n"), std::string::npos) << "and the messages before it";
  EXPECT_EQ(messages[15], "other keys: back") << "it all fits";

  // A message longer than the screen scrolls; it opens at its end.
  PlayState long_one = state;
  for (int word = 0; word < 100; ++word) long_one.message += "word" + std::to_string(word) + " ";
  long_one = type_keys(puzzle, keep_then(long_one), "m");
  const PlayFrame at_end = frame(long_one, 16, 40);
  EXPECT_EQ(frame_rows(at_end.screen)[15], "Up/Down scroll; other keys: back");
  EXPECT_EQ(frame_rows(at_end.screen)[14], "  word95 word96 word97 word98 word99");
  // On this screen `k` scrolls and does not select the letter K. Three steps up move the row at
  // index 11 down to index 14, the last one above the footer.
  const PlayFrame scrolled = frame(type_keys(puzzle, long_one, "kkk"), 16, 40);
  EXPECT_EQ(frame_rows(scrolled.screen)[14], frame_rows(at_end.screen)[11]) << "Up (or k) goes back";
  // Three steps must lie within the scroll range; with fewer to go, the view would stop at the top
  // and the rows would not have moved by three.
  EXPECT_GT(scrolled.most_scroll, 3);
}

TEST_F(PlayScreenTest, TheHelpAndThePauseLieOverTheGame) {
  const PlayState help = type_keys(puzzle, state, "/");
  const std::vector<std::string> wide = draw(help, 25, 80);
  EXPECT_EQ(wide[0], "Keys");
  EXPECT_EQ(wide[1], "a-k (no i)   select a letter; Up, Down, Left, Right, Tab and Shift+Tab go");
  EXPECT_EQ(wide[2], "             through them");
  EXPECT_EQ(wide[24], "Up/Down, PgUp/PgDn scroll; any other key goes back to the game");
  const std::vector<std::string> narrow = draw(help, 16, 40);
  // In a narrow window the explanation goes below its key, indented by two, and not beside it in a
  // column of its own.
  EXPECT_EQ(narrow[1], "a-k (no i)");
  EXPECT_EQ(narrow[2], "  select a letter; Up, Down, Left,");
  const PlayFrame tall = frame(help, 60, 120);
  EXPECT_EQ(tall.most_scroll, 0) << "all of it fits";
  EXPECT_EQ(frame_rows(tall.screen)[59], "any other key goes back to the game");

  const PlayState paused = type_keys(puzzle, state, "p");
  const std::vector<std::string> rows = draw(paused, 25, 80, 245);
  EXPECT_EQ(rows[0], "somtest.txt                                                            time 4:05");
  EXPECT_EQ(joined(rows).find("H05"), std::string::npos) << "the grid is hidden";
  EXPECT_EQ(joined(rows).find(">B<"), std::string::npos) << "and the table";
  // The lines are centred by their own lengths: (80 - 6) / 2 = 37 spaces here, then (80 - 48) / 2
  // = 16 and (80 - 16) / 2 = 32.
  EXPECT_EQ(rows[10], std::string(37, ' ') + "Paused");
  EXPECT_EQ(rows[11], std::string(16, ' ') + "The grid is hidden and the clock stands at 4:05.");
  EXPECT_EQ(rows[12], std::string(32, ' ') + "Any key goes on.");
}

TEST_F(PlayScreenTest, SaysTheGameIsSolvedWithTheTimeAndTheLettersRevealed) {
  const PlayState solved = type_keys(puzzle, {}, testing::kExampleSolutionKeys);
  // 3725 seconds are 3600 + 2 x 60 + 5; the hours appear once there are any, while 65 seconds stay
  // 1:05.
  EXPECT_EQ(draw(solved, 25, 80, 3725)[16], "The puzzle is solved in 1:02:05. u takes a digit back, q leaves.");
  // A and B are revealed with `=` and the others typed, hence the count of 2. The longer sentence
  // reaches 77 columns at "q", so "leaves." wraps to the next row.
  const PlayState revealed = type_keys(puzzle, {}, "a=b=c7d3e0f9g6h2j8k4");
  EXPECT_EQ(draw(revealed, 25, 80, 65)[16],
            "The puzzle is solved in 1:05 with 2 letters revealed. u takes a digit back, q");
  EXPECT_EQ(draw(revealed, 25, 80, 65)[17], "leaves.");
}

TEST_F(PlayScreenTest, AWindowBelow40x16GetsANoticeAndAResizeDrawsTheWholeScreen) {
  // Each size falls short in one dimension alone: 15 rows are too few though 80 columns are
  // enough, and 39 columns too few though 25 rows are enough.
  for (const auto& size : {std::pair{15, 80}, std::pair{25, 39}}) {
    const std::vector<std::string> rows = draw(state, size.first, size.second);
    EXPECT_EQ(rows[0], std::string("enlarge the window to 40x16 or more").substr(0, size.second));
    EXPECT_EQ(joined(rows), rows[0] + "\n" + std::string(static_cast<std::size_t>(size.first) - 1, '\n'));
  }

  MemoryTerminal terminal(25, 80);
  FullScreen screen(terminal);
  screen.enter();
  const auto show = [&] {
    // The new size must be taken over before rows() and columns() are asked, or the frame would be
    // drawn for the old window.
    screen.follow_resize();
    screen.show(frame(state, screen.rows(), screen.columns()).screen);
  };
  show();
  const std::string whole = terminal.screen_text();
  EXPECT_TRUE(terminal.any_styles());
  terminal.resize(16, 40);
  show();
  EXPECT_EQ(terminal.screen_text(), joined(draw(state, 16, 40)));
  terminal.resize(10, 30);
  show();
  // The notice is cut at 30 columns. screen_text leaves out empty rows at the end, unlike joined,
  // so a single newline follows.
  EXPECT_EQ(terminal.screen_text(), "enlarge the window to 40x16 or\n");
  EXPECT_FALSE(terminal.any_styles()) << "nothing left of the game's attributes";
  terminal.resize(25, 80);
  show();
  // Back at the first size the screen must equal the one drawn before both resizes, with no trace
  // of the compact game or the notice.
  EXPECT_EQ(terminal.screen_text(), whole);
  EXPECT_EQ(terminal.style_at(5, 41), TextStyle(TextStyle::kReverse)) << ">B< again";
  screen.leave();
  EXPECT_FALSE(terminal.alternate_screen_on());
}

}  // namespace
}  // namespace lettercross
