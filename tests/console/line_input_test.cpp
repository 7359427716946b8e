/*
 * Types key bytes into an in-memory terminal, lets read_field_line read them through a Keyboard,
 * and checks both the returned value and the echo left on the screen, since either can go wrong
 * alone. The bytes are queued before the call, which returns at Enter or throws ProgramEnd on a
 * break. The rules for cutting a field out of a finished line are checked separately on
 * first_field, without a terminal.
 */
#include "console/line_input.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/break_request.hpp"
#include "console/program_end.hpp"
#include "support/memory_terminal.hpp"
#include "support/utf8_locale.hpp"

namespace lettercross {
namespace {

struct Typed {
  std::string value;
  std::string screen;
};

// `keys` must include an Enter, or the input runs out before the line ends. The row check expects
// the echo to stay on the first row, so lines long enough to wrap have a test of their own.
Typed type_line(const std::string& keys) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  terminal.type(keys);
  Typed typed;
  typed.value = read_field_line(screen, keyboard, "name");
  typed.screen = terminal.screen_text();
  EXPECT_EQ(screen.row(), 2) << "the line input ends with a line end";
  EXPECT_FALSE(terminal.cursor_visible());
  return typed;
}

TEST(FirstField, FieldRules) {
  struct Case {
    std::string line;
    std::string value;
  };
  // Blanks are dropped in front but kept behind, and a comma ends the field. A quote counts only
  // as the first character: there it protects commas up to the closing quote, or to the end of the
  // line if none follows, and what stands after the closing quote is ignored.
  for (const Case& c : {
           Case{"", ""},
           Case{"   ", ""},
           Case{" \t\n x", "x"},
           Case{"  abc.txt  ", "abc.txt  "},
           Case{"a,b", "a"},
           Case{",b", ""},
           Case{"\"a,b\"", "a,b"},
           Case{"\"a,b\" tail", "a,b"},
           Case{"\"open to the end", "open to the end"},
           Case{"x\"y", "x\"y"},
       }) {
    EXPECT_EQ(first_field(c.line), c.value) << "line [" << c.line << "]";
  }
}

TEST(LineInput, EchoesThePromptAndTheTypedLine) {
  const Typed typed = type_line("puz.txt\r");
  EXPECT_EQ(typed.value, "puz.txt");
  EXPECT_EQ(typed.screen, "name? puz.txt\n");
}

TEST(LineInput, EditingKeys) {
  struct Case {
    std::string keys;
    std::string value;
    std::string screen;
  };
  // Cursor left erases like Backspace, so "abd", left, "c" gives "abc", while Esc drops the whole
  // line typed so far. The literal is split after \x7f because a hex escape would otherwise take
  // the following "c" as another digit.
  for (const Case& c : {
           Case{"abd\x7f" "c\r", "abc", "name? abc\n"},
           Case{"abd\x1b[Dc\n", "abc", "name? abc\n"},
           Case{"wrong\x1bok\r", "ok", "name? ok\n"},
           Case{"\x7f\x7fz\r", "z", "name? z\n"},      // nothing to erase: the prompt stays
           Case{"a\tb\x1b[A\r", "ab", "name? ab\n"},   // control and cursor keys are not taken
       }) {
    const Typed typed = type_line(c.keys);
    EXPECT_EQ(typed.value, c.value) << c.keys;
    EXPECT_EQ(typed.screen, c.screen) << c.keys;
  }
}

TEST(LineInput, CrLfIsOneEnter) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  terminal.type("a.txt\r\nq");
  EXPECT_EQ(read_field_line(screen, keyboard, "name"), "a.txt");
  // The Keyboard hands on CR and LF as two keys, so the line reader has to take the LF as well;
  // left behind, it would arrive here in place of "q".
  EXPECT_EQ(keyboard.wait_key(), "q");
}

TEST(LineInput, TakesAtMost255CharactersAndWrapsTheEcho) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  // The 45 characters over the limit are dropped, yet the Enter after them still ends the line.
  terminal.type(std::string(300, 'a') + "\r");
  EXPECT_EQ(read_field_line(screen, keyboard, "name"), std::string(255, 'a'));
  // 6 prompt columns and 255 echoed ones fill 3 rows and 21 columns.
  EXPECT_EQ(terminal.row_text(4), std::string(21, 'a'));
  EXPECT_EQ(screen.row(), 5);
}

// A character of several bytes is echoed, erased and counted whole; a byte
// that starts no character is one character of its own, shown as "?".
TEST(LineInput, Utf8CharactersAreTakenWhole) {
  Utf8Locale locale;
  if (!locale.available()) GTEST_SKIP() << "no C.UTF-8 locale";
  struct Case {
    std::string keys;
    std::string value;
    std::string screen;
  };
  const std::string a_umlaut = "\xc3\xa4";
  const std::string sun = "\xe6\x97\xa5";  // two columns wide
  // The value keeps stray bytes as typed and only the echo turns them into "?": \x84, \xe6 and
  // \x97 show as three. Erasing the two-column character has to blank both of its columns, or the
  // "b" typed next would leave a remnant beside it.
  for (const Case& c : {
           Case{"r" + a_umlaut + "tsel\r", "r" + a_umlaut + "tsel", "name? r" + a_umlaut + "tsel\n"},
           Case{"r" + a_umlaut + "\x7f" "a\r", "ra", "name? ra\n"},
           Case{sun + "x\x7f\x7f" "b\r", "b", "name? b\n"},
           Case{sun + sun + "\x1b" "c\r", "c", "name? c\n"},
           Case{"a\xc3" "b\r", "a\xc3" "b", "name? a?b\n"},          // a lead byte alone
           Case{"a\xc3\x7f" "b\r", "ab", "name? ab\n"},            // erased as one character
           Case{"a\x84\xe6\x97\r", "a\x84\xe6\x97", "name? a???\n"},  // unfinished at Enter
       }) {
    const Typed typed = type_line(c.keys);
    EXPECT_EQ(typed.value, c.value) << c.keys;
    EXPECT_EQ(typed.screen, c.screen) << c.keys;
  }
}

TEST(LineInput, The255LimitCountsCharactersNotBytes) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += "\xc3\xa4";
  terminal.type(keys + "\r");
  const std::string value = read_field_line(screen, keyboard, "name");
  // 300 characters are typed as 600 bytes and 255 whole ones are kept, 510 bytes. A limit counted
  // in bytes would stop at 255 and cut a character in half.
  EXPECT_EQ(value.size(), 2u * 255);
}

TEST(LineInput, BreakEndsAtOnce) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  terminal.type("abc\r");
  // Raised before the read starts, so the complete line already waiting must not be returned.
  request_break();
  EXPECT_THROW(read_field_line(screen, keyboard, "name"), ProgramEnd);
  clear_break_request();
}

}  // namespace
}  // namespace lettercross
