// Runs arbitrary bytes, as the keys a terminal sends, through the file-name
// line input and then through key polling until the input runs out, and
// checks the first-field rule on its own. The screen is an in-memory one
// that refuses a draw or a cursor outside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/display_text.hpp"
#include "console/keyboard.hpp"
#include "console/line_input.hpp"
#include "console/program_end.hpp"
#include "bounded_terminal.hpp"
#include "console/screen.hpp"
#include "console/utf8.hpp"
#include "property_check.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace key_input_fuzz {

constexpr std::string_view kPrompt = "filename with extention (.txt)";

inline std::string without_trailing_spaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

inline void check_first_field(std::string_view line) {
  const std::string field = first_field(line);
  expect_property(line.find(field) != std::string_view::npos,
                  "the first field is part of the line");
  const std::size_t start = line.find_first_not_of(" \t\n");
  if (start != std::string_view::npos && line[start] == '"') {
    expect_property(field.find('"') == std::string::npos, "a quoted field ends at the next quote");
  } else {
    expect_property(field.find(',') == std::string::npos, "a plain field ends at the first comma");
  }
}

// On 25 rows of 80 columns the prompt and 255 characters fit without a
// scroll (even at four columns each: in the C locale each byte of a UTF-8
// character is a "?"), so the screen still shows the whole line as it was
// typed; what the user sees there must be what the program took.
inline void check_echo(const MemoryTerminal& terminal, const std::string& value) {
  std::string shown;
  for (int row = 1; row <= terminal.rows(); ++row) {
    std::string text = terminal.row_text(row);
    text.resize(static_cast<std::size_t>(terminal.columns()), ' ');
    shown += text;
  }
  const std::string prompt = std::string(kPrompt) + "? ";
  expect_property(shown.compare(0, prompt.size(), prompt) == 0, "the prompt stays on the screen");
  const std::string echo = without_trailing_spaces(shown.substr(prompt.size()));
  expect_property(echo.size() <= 4 * kLineInputLimit, "no more than 255 characters are echoed");
  for (const char c : echo) {
    const auto byte = static_cast<unsigned char>(c);
    expect_property(byte >= 0x20 && byte != 0x7f, "no control character is echoed");
  }
  expect_property(without_trailing_spaces(first_field(echo)) == without_trailing_spaces(shown_form(value)),
                  "the value is the first field of the line on the screen");
}

// The keys after Enter: each is one character, or NUL and a scan code, and
// once they are used up the closed input ends the program.
inline void check_polled_keys(Keyboard& keyboard, std::size_t byte_count) {
  std::size_t polls = 0;
  try {
    for (;;) {
      const std::string key = keyboard.poll_key();
      expect_property(key.size() == 1 || (key.size() == 2 && key[0] == '\0'),
                      "a key is one character or NUL and a scan code");
      expect_property(++polls <= byte_count, "more keys than bytes, or no end of the closed input");
    }
  } catch (const ProgramEnd& end) {
    expect_property(end.status == 0, "a closed input is an ordinary end");
  }
}

inline void check_line_input(std::string_view bytes, int rows, int columns) {
  BoundedTerminal terminal(rows, columns);
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  terminal.type(std::string(bytes));
  std::string value;
  try {
    value = read_field_line(screen, keyboard, kPrompt);
  } catch (const ProgramEnd& end) {
    expect_property(end.status == 0, "input closed before Enter is an ordinary end");
    bool ended_again = false;
    try {
      keyboard.poll_key();
    } catch (const ProgramEnd&) {
      ended_again = true;
    }
    expect_property(ended_again, "a closed input stays closed");
    return;
  }
  expect_property(utf8_char_count(value) <= kLineInputLimit, "the value has at most 255 characters");
  expect_property(value.find_first_of("\r\n") == std::string::npos, "the value holds no line end");
  expect_property(screen.row() >= 1 && screen.row() <= rows && screen.column() >= 1 &&
                      screen.column() <= columns,
                  "the screen's cursor stays on the screen");
  if (rows == 25 && columns == 80) check_echo(terminal, value);
  check_polled_keys(keyboard, bytes.size());
}

// The common screen, one narrow enough to wrap and scroll the prompt, and the
// smallest one a terminal can report.
struct TerminalSize {
  int rows;
  int columns;
};
constexpr TerminalSize kTerminalSizes[] = {{25, 80}, {3, 16}, {1, 1}};

inline void check_key_input(std::string_view bytes) {
  check_first_field(bytes);
  for (const TerminalSize size : kTerminalSizes) check_line_input(bytes, size.rows, size.columns);
}

}  // namespace key_input_fuzz
}  // namespace lettercross
