// Text attributes through the console seam: what TERM and NO_COLOR let a
// terminal show, the sequences sent for a style, the screen copy keeping a
// style per cell through every way it changes, the in-memory terminal's
// alternate screen, and the dialogue, whose screens never send one.
#include "console/text_style.hpp"

#include <gtest/gtest.h>

#include "app/program.hpp"
#include "console/break_request.hpp"
#include "console/escape_sequences.hpp"
#include "console/screen_copy.hpp"
#include "support/example_puzzle.hpp"
#include "support/fixed_clock.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

constexpr TextStyle kBoldRed{TextStyle::kBold, TextStyle::kRed};
constexpr TextStyle kReverse{TextStyle::kReverse};

// TERM is decisive: unset, empty or "dumb" means no attributes at all, whatever NO_COLOR says.
// NO_COLOR takes away only the colour, so bold red becomes bold, and cyan with no other attribute
// becomes plain.
TEST(TextStyle, TermAndNoColorSayWhatIsShown) {
  EXPECT_EQ(attribute_support("xterm-256color", nullptr), AttributeSupport::kFull);
  EXPECT_EQ(attribute_support("xterm-256color", ""), AttributeSupport::kFull) << "an empty NO_COLOR counts as unset";
  EXPECT_EQ(attribute_support("xterm-256color", "1"), AttributeSupport::kNoColour);
  EXPECT_EQ(attribute_support("dumb", nullptr), AttributeSupport::kNone);
  EXPECT_EQ(attribute_support("dumb", "1"), AttributeSupport::kNone);
  EXPECT_EQ(attribute_support(nullptr, nullptr), AttributeSupport::kNone);
  EXPECT_EQ(attribute_support("", nullptr), AttributeSupport::kNone);

  EXPECT_EQ(supported_style(kBoldRed, AttributeSupport::kFull), kBoldRed);
  EXPECT_EQ(supported_style(kBoldRed, AttributeSupport::kNoColour), TextStyle(TextStyle::kBold));
  EXPECT_EQ(supported_style(kBoldRed, AttributeSupport::kNone), kPlainStyle);
  EXPECT_EQ(supported_style(TextStyle(0, TextStyle::kCyan), AttributeSupport::kNoColour), kPlainStyle);
}

// Each styled sequence starts with 0, a reset, so it gives the same result whatever style was
// active before. The attributes follow in rising order and the colour comes last: bold, underline,
// reverse and cyan give 0;1;4;7;36.
TEST(TextStyle, EachStyleIsOneSelectGraphicRendition) {
  EXPECT_EQ(style_sequence(kPlainStyle), "\x1b[m");
  EXPECT_EQ(style_sequence(kBoldRed), "\x1b[0;1;31m");
  EXPECT_EQ(style_sequence(TextStyle(TextStyle::kBold | TextStyle::kReverse | TextStyle::kUnderline, TextStyle::kCyan)),
            "\x1b[0;1;4;7;36m");
  EXPECT_EQ(style_sequence(TextStyle(0, TextStyle::kGreen)), "\x1b[0;32m");
}

// One copy goes through all the steps, so each expectation builds on the cells left by the earlier
// ones.
TEST(ScreenCopyStyles, AreKeptPerCellAndGoWithTheirText) {
  ScreenCopy copy(3, 10);
  EXPECT_FALSE(copy.has_styles()) << "a copy drawn plain keeps no styles";
  std::string drawn;
  copy.put(1, 1, "plain", drawn);
  EXPECT_FALSE(copy.has_styles());
  // Covers columns 3 to 5, the "ain" of "plain", and is the first styled text, which makes
  // has_styles true.
  copy.put(1, 3, "RED", drawn, kBoldRed);
  EXPECT_TRUE(copy.has_styles());
  EXPECT_EQ(copy.row_text(1), "plRED");
  EXPECT_EQ(copy.style_at(1, 2), kPlainStyle);
  EXPECT_EQ(copy.style_at(1, 3), kBoldRed);
  EXPECT_EQ(copy.style_at(1, 5), kBoldRed);
  EXPECT_EQ(copy.style_at(1, 6), kPlainStyle);
  // The runs cover the full width, 2 + 3 + 5 = 10 columns, blanks included, although row_text
  // leaves trailing blanks out.
  const std::vector<StyledRun> runs = copy.styled_runs(1);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], (StyledRun{1, "pl", kPlainStyle}));
  EXPECT_EQ(runs[1], (StyledRun{3, "RED", kBoldRed}));
  EXPECT_EQ(runs[2], (StyledRun{6, "     ", kPlainStyle})) << "to the last column";

  copy.put(1, 4, "e", drawn);
  EXPECT_EQ(copy.style_at(1, 4), kPlainStyle) << "text drawn plain over a styled cell";
  // put_ascii is given no style, so it has to reset the one already in the cell; otherwise the "x"
  // would show in bold red.
  copy.put_ascii(1, 3, "x");
  EXPECT_EQ(copy.style_at(1, 3), kPlainStyle);

  copy.put(3, 1, "R", drawn, kReverse);
  copy.scroll_up();
  EXPECT_EQ(copy.style_at(2, 1), kReverse) << "the style scrolls with its text";
  EXPECT_EQ(copy.style_at(3, 1), kPlainStyle) << "the new bottom row is blank and plain";
  // Three rows become two and the bottom one is kept, so the text in row 2 moves up to row 1.
  copy.resize(2, 12, 3);
  EXPECT_EQ(copy.row_text(1), "R");
  EXPECT_EQ(copy.style_at(1, 1), kReverse) << "and stays with it through a resize";
  copy.clear_from(1, 1);
  EXPECT_EQ(copy.style_at(1, 1), kPlainStyle);
  // Styled anew because clear_from has just removed the last styled cell, which would leave clear
  // nothing to prove.
  copy.put(2, 1, "R", drawn, kReverse);
  copy.clear();
  EXPECT_EQ(copy.style_at(2, 1), kPlainStyle);
}

// Text put before the switch belongs to the main screen and stays readable through
// main_screen_text while the alternate one is in use. Switching back shows it again, and the
// styles drawn on the alternate screen are gone with it.
TEST(MemoryTerminalScreens, TheAlternateScreenKeepsTheShellsAside) {
  MemoryTerminal terminal(5, 20);
  terminal.put(1, 1, "$ shell line");
  terminal.use_alternate_screen(true);
  EXPECT_TRUE(terminal.alternate_screen_on());
  EXPECT_EQ(terminal.screen_text(), "") << "a blank screen of its own";
  terminal.put_styled(2, 1, "game", kBoldRed);
  EXPECT_EQ(terminal.style_at(2, 1), kBoldRed);
  EXPECT_EQ(terminal.main_screen_text(), "$ shell line\n");
  // Applies to the draw that follows: the same bold red now lands in the cell as bold alone.
  terminal.set_attributes(AttributeSupport::kNoColour);
  terminal.put_styled(3, 1, "x", kBoldRed);
  EXPECT_EQ(terminal.style_at(3, 1), TextStyle(TextStyle::kBold)) << "as NO_COLOR shows it";
  terminal.use_alternate_screen(false);
  EXPECT_EQ(terminal.screen_text(), "$ shell line\n");
  EXPECT_FALSE(terminal.any_styles());
}

TEST(DialogueScreens, SendNoAttributeAtAll) {
  TempFolder folder;
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  MemoryTerminal terminal;
  FixedClock clock{{100.0f, 225.4f}};
  // All input is queued before the run: the puzzle's path with Enter, then the keys h, a and q.
  terminal.type(path + "\rhaq");
  run_program(terminal, clock);
  // Keeps a break request that the run may leave set from reaching the next test.
  clear_break_request();
  EXPECT_FALSE(terminal.any_styles());
  EXPECT_FALSE(terminal.alternate_screen_on());
}

}  // namespace
}  // namespace lettercross
