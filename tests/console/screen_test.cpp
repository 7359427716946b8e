#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/break_request.hpp"
#include "console/program_end.hpp"
#include "support/memory_terminal.hpp"
#include "support/utf8_locale.hpp"

namespace lettercross {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { clear_break_request(); }
  MemoryTerminal terminal{25, 80};
  Screen screen{terminal};
};

TEST_F(ScreenTest, TenNumbersFillThirtyColumns) {
  for (int digit = 0; digit < 10; ++digit) write_number(screen, digit);
  EXPECT_EQ(terminal.row_text(1), " 0  1  2  3  4  5  6  7  8  9");
  EXPECT_EQ(screen.column(), 31);
}

TEST_F(ScreenTest, PrintZonesFromTheColumnsThatMatter) {
  struct Case {
    int from_column;
    int row_after;
    int column_after;
  };
  for (const Case& c : {Case{4, 3, 15}, Case{15, 3, 29}, Case{1, 3, 15}, Case{56, 3, 57},
                        Case{57, 4, 1}, Case{60, 4, 1}, Case{80, 4, 1}}) {
    screen.set_cursor(3, c.from_column);
    screen.next_print_zone();
    EXPECT_EQ(screen.row(), c.row_after) << "from column " << c.from_column;
    EXPECT_EQ(screen.column(), c.column_after) << "from column " << c.from_column;
  }
}

TEST_F(ScreenTest, FitCheckKeepsATextOnOneRowOrMovesItWhole) {
  screen.set_cursor(2, 71);
  screen.write_text("0123456789");  // ends exactly in the last column
  EXPECT_EQ(terminal.row_text(2).substr(70), "0123456789");
  EXPECT_EQ(screen.row(), 3);
  EXPECT_EQ(screen.column(), 1);
  screen.write_line_end();  // leaves row 3 empty
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(terminal.row_text(3), "");

  screen.set_cursor(6, 71);
  screen.write_text("0123456789A");  // one too many: moved to the next row
  EXPECT_EQ(terminal.row_text(6), "");
  EXPECT_EQ(terminal.row_text(7), "0123456789A");

  screen.set_cursor(9, 80);
  screen.write_text("");  // an empty text never moves on
  EXPECT_EQ(screen.row(), 9);
  EXPECT_EQ(screen.column(), 80);
}

TEST_F(ScreenTest, TextLongerThanARowStartsAtTheCursorAndWraps) {
  const std::string text(100, 'x');
  screen.set_cursor(5, 10);
  screen.write_text(text);
  EXPECT_EQ(terminal.row_text(5), std::string(9, ' ') + std::string(71, 'x'));
  EXPECT_EQ(terminal.row_text(6), std::string(29, 'x'));
  EXPECT_EQ(screen.row(), 6);
  EXPECT_EQ(screen.column(), 30);
}

TEST_F(ScreenTest, BottomRowScrollWaitsForTheNextCharacter) {
  screen.set_cursor(25, 1);
  screen.write_text(std::string(80, 'b'));
  EXPECT_EQ(terminal.scroll_count(), 0);  // nothing to scroll for yet
  screen.write_text("next");
  EXPECT_EQ(terminal.scroll_count(), 1);
  EXPECT_EQ(terminal.row_text(24), std::string(80, 'b'));
  EXPECT_EQ(terminal.row_text(25), "next");

  screen.set_cursor(25, 1);
  screen.write_text(std::string(80, 'c'));
  screen.write_line_end();  // the deferred scroll, then the line end's own
  EXPECT_EQ(terminal.scroll_count(), 3);
  EXPECT_EQ(terminal.row_text(23), std::string(80, 'c'));
  EXPECT_EQ(terminal.row_text(24), "");
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.column(), 1);
}

TEST_F(ScreenTest, LineEndFromColumnOneLeavesAnEmptyRow) {
  screen.write_text("a");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("b");
  EXPECT_EQ(terminal.screen_text(), "a\n\nb\n");
}

TEST_F(ScreenTest, ClearScreenBlanksAndHomes) {
  screen.write_text("something");
  screen.clear_screen();
  EXPECT_EQ(terminal.screen_text(), "");
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
}

TEST_F(ScreenTest, BreakIsObeyedAtTextWritesOnly) {
  request_break();
  screen.write_line_end();
  screen.next_print_zone();
  screen.write_raw("raw");
  EXPECT_THROW(screen.write_text("x"), ProgramEnd);
  EXPECT_THROW(write_number(screen, 1), ProgramEnd);
}

TEST_F(ScreenTest, EraseGoesBackAcrossARowBoundary) {
  screen.set_cursor(3, 79);
  screen.write_raw("ab");
  ASSERT_EQ(screen.row(), 4);
  screen.erase_previous();
  EXPECT_EQ(screen.row(), 3);
  EXPECT_EQ(screen.column(), 80);
  EXPECT_EQ(terminal.row_text(3), std::string(78, ' ') + "a");
}

TEST_F(ScreenTest, LeaveMovesToAFreshRowOnlyWhenNeeded) {
  screen.write_text("partial");
  screen.leave();
  EXPECT_EQ(terminal.cursor_row(), 2);
  EXPECT_EQ(terminal.cursor_column(), 1);
  EXPECT_TRUE(terminal.cursor_visible());

  MemoryTerminal other;
  Screen at_line_start(other);
  at_line_start.write_text("done");
  at_line_start.write_line_end();
  at_line_start.leave();
  EXPECT_EQ(other.cursor_row(), 2);
}

// The invalid-character screen's place, row 7 column 20, on terminals that
// have neither: the texts follow one another, cut by the edges only where
// they wrap, never written over one another (the in-memory terminal refuses
// any draw outside it).
TEST(SmallScreen, APlaceBeyondTheEdgesIsTheLastRowOrColumn) {
  struct Case {
    int rows;
    int columns;
    std::string screen;
  };
  for (const Case& c : {Case{5, 80, "\n\n\n" + std::string(19, ' ') + "The headline\nnext\n"},
                        Case{25, 15, "\n\n\n\n\n\n\nThe headline\nnext\n"},
                        Case{1, 1, "t\n"}}) {
    MemoryTerminal terminal(c.rows, c.columns);
    Screen screen(terminal);
    screen.set_cursor(7, 20);
    screen.write_text("The headline");
    screen.write_line_end();
    screen.write_text("next");
    EXPECT_EQ(terminal.screen_text(), c.screen) << c.rows << "x" << c.columns;
    EXPECT_LE(screen.row(), c.rows);
    EXPECT_LE(screen.column(), c.columns);
  }
}

class Utf8Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!locale_.available()) GTEST_SKIP() << "no C.UTF-8 locale";
  }
  Utf8Locale locale_;
};

TEST_F(Utf8Screen, ColumnsAreCountedAsShown) {
  MemoryTerminal terminal(25, 80);
  Screen screen(terminal);
  const std::string a_umlaut = "\xc3\xa4";
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += a_umlaut;
  screen.set_cursor(1, 71);
  screen.write_text(ten);  // 20 bytes, 10 columns: it fits
  EXPECT_EQ(terminal.row_text(1).substr(70), ten);
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);

  screen.write_text("A\xcc\x88|\x01\xff|");  // a combining mark joins the A; controls and bad bytes are "?"
  EXPECT_EQ(terminal.row_text(2), "A\xcc\x88|??|");
  EXPECT_EQ(screen.column(), 6);
}

TEST_F(Utf8Screen, AWideCharacterNeverSplitsAcrossTheEdge) {
  const std::string sun = "\xe6\x97\xa5";
  MemoryTerminal terminal(3, 5);
  Screen screen(terminal);
  screen.write_raw("abcd" + sun + sun + "e");
  EXPECT_EQ(terminal.screen_text(), "abcd\n" + sun + sun + "e\n");

  MemoryTerminal one_column(2, 1);
  Screen narrow(one_column);
  narrow.write_raw(sun + "x");  // no room for it anywhere: shown as "?"
  EXPECT_EQ(one_column.screen_text(), "?\nx\n");
}

// The window shrinks below the cursor's row and grows again: the rows move
// up with the row in use, and writing goes on right below it, in order.
TEST(ResizedScreen, TheCursorStaysWithItsText) {
  MemoryTerminal terminal(25, 80);
  Screen screen(terminal);
  for (int row = 1; row <= 20; ++row) {
    screen.write_text("line " + std::to_string(row));
    screen.write_line_end();
  }
  screen.write_text("partial");
  terminal.resize(10, 30);
  screen.write_text(" more");
  EXPECT_EQ(terminal.row_text(10), "partial more");
  EXPECT_EQ(terminal.row_text(9), "line 20");
  screen.write_text(std::string(30, 'x'));  // past the new right edge: wraps at 30
  EXPECT_EQ(terminal.row_text(10), std::string(30, 'x'));
  EXPECT_EQ(terminal.row_text(9), "partial more");

  terminal.resize(40, 100);
  screen.write_line_end();
  screen.write_text("after");
  EXPECT_EQ(terminal.row_text(10), std::string(30, 'x'));
  EXPECT_EQ(terminal.row_text(11), "");
  EXPECT_EQ(terminal.row_text(12), "after");
}

// A narrower window cuts what it shows, never what the screen holds: widened
// again it shows every row whole. A row that scrolls in is blank at every
// width, and text written while narrow leaves the rest of its row as it was.
TEST(ResizedScreen, NarrowingCutsTheViewNotTheText) {
  MemoryTerminal terminal(4, 40);
  Screen screen(terminal);
  screen.write_text("first row, as long as a wide window");
  screen.write_line_end();
  screen.write_text("second row, long as well");
  screen.write_line_end();
  screen.write_text("third row of text");

  terminal.resize(4, 8);
  screen.write_text("abc");  // the cursor was past the new edge: a fresh row
  EXPECT_EQ(terminal.screen_text(), "first ro\nsecond r\nthird ro\nabc\n");
  screen.write_line_end();  // scrolls: the first row goes, a blank one comes
  screen.set_cursor(2, 1);
  screen.write_text("THIRD");

  terminal.resize(4, 40);
  screen.write_text("");
  EXPECT_EQ(terminal.screen_text(), "second row, long as well\nTHIRD row of text\nabc\n");
}

}  // namespace
}  // namespace lettercross
