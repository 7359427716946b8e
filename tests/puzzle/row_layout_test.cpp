/*
 * Checks how a row without spaces is brought to fixed columns, first one row at a time and then
 * for a whole puzzle. A single row without a layout gives an empty optional; in a whole puzzle the
 * same case becomes a PuzzleRejection that carries the line number and the row.
 */
#include "puzzle/row_layout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "puzzle/layout_screens.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace {

TEST(LayOutRow, FourteenColumnForm) {
  struct Case {
    std::string row;
    std::string laid_out;
  };
  // Three numbers of four columns and two signs make 4 + 1 + 4 + 1 + 4 = 14. Each number is filled
  // with zeros on its left: A+B=CD becomes 000A+000B=00CD. A missing number becomes 0000.
  for (const Case& c : {
           Case{"HEAxBG=DHJE", "0HEAx00BG=DHJE"},
           Case{"ABC+DEFG=HJ", "0ABC+DEFG=00HJ"},
           Case{"BECA+BKHK=HKFF", "BECA+BKHK=HKFF"},
           Case{"AB+CD=EF", "00AB+00CD=00EF"},     // first window too narrow for row 1: laid out anyway
           Case{"A+B=CD", "000A+000B=00CD"},
           Case{"A0B:C=D", "0A0B:000C=000D"},      // a typed 0 is kept as a character
           Case{"A1+B=C", "00A1+000B=000C"},       // invalid characters are laid out like letters
           Case{"A=B=C", "000A=000B=000C"},
           Case{"0000+A=A", "0000+000A=000A"},
           Case{"+A=A", "0000+000A=000A"},         // the same row, read back from the rewritten file
           Case{"A+=B", "000A+0000=000B"},
           Case{"A+B=", "000A+000B=0000"},
       }) {
    EXPECT_EQ(lay_out_row(c.row), std::optional<std::string>(c.laid_out)) << c.row;
  }
}

TEST(LayOutRow, RowsWithNoLayout) {
  // A row needs exactly two signs, the second of them =, and at most four characters in each
  // number. So A=B=C has a layout but A=B+C has none.
  for (const std::string row : {"", "ABC", "AB+CD", "AB+CD+EF", "ABCDE+A=B", "A+BCDEF=G", "A+B=CDEFG",
                                "A+B=C=D", "A+B+C=D", "===", "A=B+C"}) {
    EXPECT_EQ(lay_out_row(row), std::nullopt) << row;
  }
}

TEST(LayOutRows, LaysOutTheRowsAndShowsThem) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  PuzzleLines lines{{"HEAxBG=DHJE", "+x-", "JCE-JF=CJB", "BECA+BKHK=HKFF"}};
  lay_out_rows(lines);
  write_laid_out_rows(screen, lines);
  EXPECT_EQ(lines.line[0], "0HEAx00BG=DHJE");
  EXPECT_EQ(lines.line[1], "+x-");
  EXPECT_EQ(lines.line[2], "0JCE-00JF=0CJB");
  EXPECT_EQ(terminal.screen_text(), "0HEAx00BG=DHJE\n0JCE-00JF=0CJB\nBECA+BKHK=HKFF\n");
}

TEST(LayOutRows, NamesTheFirstRowWithoutLayout) {
  // Line numbers count from 1 and include the operator line. BKHKK has five characters, so the
  // fourth line is the one named.
  PuzzleLines lines{{"HEAxBG=DHJE", "+x-", "JCE-JF=CJB", "BECA+BKHKK=HKFF"}};
  try {
    lay_out_rows(lines);
    ADD_FAILURE() << "laid out";
  } catch (const PuzzleRejection& rejection) {
    EXPECT_EQ(rejection.line, 4);
    EXPECT_EQ(rejection.text, "BECA+BKHKK=HKFF");
  }
}

}  // namespace
}  // namespace lettercross
