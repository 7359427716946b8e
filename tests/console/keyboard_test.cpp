/*
 * Feeds raw terminal bytes to a Keyboard through an in-memory terminal and checks the key strings
 * that come out, then the cases where a wait or poll ends in ProgramEnd instead of a key. Break
 * and termination requests are raised by free functions and outlive the Keyboard, so a test that
 * raises one clears it again before the next test runs.
 */
#include "console/keyboard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/break_request.hpp"
#include "console/program_end.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace {

// The initializer list keeps the leading NUL, which a C string literal would take as its end.
std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

// `count` must not exceed the keys in `bytes`: once the input is used up, wait_key throws
// ProgramEnd.
std::vector<std::string> keys_of(const std::string& bytes, std::size_t count) {
  MemoryTerminal terminal;
  Keyboard keyboard(terminal);
  terminal.type(bytes);
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < count; ++k) keys.push_back(keyboard.wait_key());
  return keys;
}

TEST(Keyboard, DecodesTerminalBytesIntoKeys) {
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  };
  // Both introducers, ESC [ and ESC O, lead to the same codes: \x1b[D and \x1bOD both give 75.
  const std::vector<Case> cases = {
      {"q", {"q"}},
      {"\r\n", {"\r", "\n"}},
      {"\x7f", {"\b"}},
      {"\x1b[A\x1b[D", {scan(72), scan(75)}},
      {"\x1bOP\x1bOD", {scan(59), scan(75)}},
      {"\x1b[3~\x1b[15~", {scan(83), scan(63)}},
      {"\x1b[1;5C", {scan(77)}},
      {"\x1b", {"\x1b"}},            // a lone Esc stays Esc
      {"\x1bq", {"\x1b", "q"}},      // and what follows it is its own key
      {"\x1b[99~", {scan(0)}},       // unknown, but still one key
      {std::string(1, '\0'), {scan(3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(keys_of(c.bytes, c.keys.size()), c.keys) << c.bytes;
}

TEST(Keyboard, KeysWaitInOrderAndUpperCaseStaysDistinct) {
  EXPECT_EQ(keys_of("hQq", 3), (std::vector<std::string>{"h", "Q", "q"}));
}

TEST(Keyboard, BreakIsObeyedWhenAKeyIsFound) {
  MemoryTerminal terminal;
  Keyboard keyboard(terminal);
  terminal.type("x");
  request_break();
  EXPECT_THROW(keyboard.poll_key(), ProgramEnd);
  clear_break_request();
}

TEST(Keyboard, ClosedInputEndsAWaitInsteadOfSpinning) {
  MemoryTerminal terminal;
  Keyboard keyboard(terminal);
  EXPECT_THROW(keyboard.wait_key(), ProgramEnd);
}

TEST(Keyboard, TerminationSignalEndsWithItsStatus) {
  MemoryTerminal terminal;
  Keyboard keyboard(terminal);
  terminal.type("x");
  request_termination(15);
  // A catch block, not EXPECT_THROW, because the status inside the exception is checked too: 143
  // for signal 15.
  try {
    keyboard.poll_key();
    ADD_FAILURE() << "no end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 128 + 15);
  }
  clear_termination_request();
}

}  // namespace
}  // namespace lettercross
