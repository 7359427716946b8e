#include "console/composed_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace {

struct Case {
  int columns;
  int start_column;
  std::string file_name;
};

// A line written whole must end up exactly as its pieces written one by one:
// where it fits, where the fit check moves a piece to the next row, where a
// piece is longer than a row, on the bottom row, and with a name that is not
// plain ASCII.
TEST(ComposedLine, WritesAsItsPiecesOneByOne) {
  const std::vector<Case> cases = {
      {80, 1, "somtest.txt"},  {80, 30, "somtest.txt"}, {80, 40, "somtest.txt"},
      {20, 1, "somtest.txt"},  {12, 5, "a-name-longer-than-the-row.txt"},
      {80, 1, "bad\x01name"},  {9, 1, "x"},
  };
  for (const Case& c : cases) {
    MemoryTerminal whole_terminal(3, c.columns);
    MemoryTerminal pieces_terminal(3, c.columns);
    Screen whole(whole_terminal);
    Screen pieces(pieces_terminal);
    for (Screen* screen : {&whole, &pieces}) {
      screen->write_line_end();
      screen->write_line_end();  // on the bottom row, where a wrap scrolls
      screen->set_cursor(3, c.start_column);
    }

    ComposedLine line;
    line.add_ascii("elaborated file name: ");
    line.add_text(c.file_name);
    line.add_ascii(" time: ");
    line.add_number(12);
    line.add_number(-3);
    for (int i = 0; i < 3; ++i) line.add_number(10);
    whole.write_line(line);
    whole.write_text("next");

    pieces.write_text("elaborated file name: ");
    pieces.write_text(c.file_name);
    pieces.write_text(" time: ");
    for (const double value : {12.0, -3.0, 10.0, 10.0, 10.0}) write_number(pieces, value);
    pieces.write_text("next");

    EXPECT_EQ(whole_terminal.screen_text(), pieces_terminal.screen_text())
        << c.columns << " columns from column " << c.start_column << ", name " << c.file_name;
    EXPECT_EQ(whole_terminal.scroll_count(), pieces_terminal.scroll_count());
    EXPECT_EQ(whole.row(), pieces.row());
    EXPECT_EQ(whole.column(), pieces.column());
  }
}

TEST(ComposedLine, KeepsItsPiecesApartAndIsReusedAfterClear) {
  ComposedLine line;
  line.add_number(5);
  line.add_text("n\xc3\xa4me");
  EXPECT_FALSE(line.printable_ascii());
  ASSERT_EQ(line.piece_count(), 2u);
  EXPECT_EQ(line.piece(0), " 5 ");
  EXPECT_EQ(line.piece(1), "n\xc3\xa4me");

  line.clear();
  line.add_ascii("abc");
  EXPECT_TRUE(line.printable_ascii());
  EXPECT_EQ(line.text(), "abc");
  EXPECT_EQ(line.piece_count(), 1u);
}

// A line's pieces added to another stay pieces there, each where it would
// stand had it been added itself; whole numbers of every size come out as
// the number format has them.
TEST(ComposedLine, PiecesOfAnotherLineStayPiecesAsIfAddedOneByOne) {
  for (const int value : {0, 7, 10, -3, 1234567, -2147483647 - 1}) {
    for (const int count : {0, 1, 7}) {
      ComposedLine numbers;
      for (int i = 0; i < count; ++i) numbers.add_number(value);
      numbers.add_text("y\xc3\xa4");
      ComposedLine joined;
      joined.add_ascii("x");
      joined.add_pieces(numbers);
      ComposedLine one_by_one;
      one_by_one.add_ascii("x");
      for (int i = 0; i < count; ++i) one_by_one.add_number(static_cast<double>(value));
      one_by_one.add_text("y\xc3\xa4");
      ASSERT_EQ(joined.piece_count(), one_by_one.piece_count()) << value << " x" << count;
      for (std::size_t piece = 0; piece < joined.piece_count(); ++piece) {
        EXPECT_EQ(joined.piece(piece), one_by_one.piece(piece)) << value << " x" << count;
      }
      EXPECT_EQ(joined.text(), one_by_one.text());
      EXPECT_FALSE(joined.printable_ascii());
    }
  }
}

}  // namespace
}  // namespace lettercross
