/*
 * Turns a PuzzleRejection into one full screen: the line number and problem, the start of the
 * offending text, the form a row must have, and the assurance that the file is unchanged. It
 * returns only after a key press, so the message stays readable.
 */
#include "puzzle/puzzle_rejection.hpp"

#include "console/number_format.hpp"

namespace lettercross {
namespace {
// Enough to recognise the line; a line of megabytes is not shown whole.
constexpr std::size_t kShownLength = 60;
}  // namespace

void show_rejection_screen(Screen& screen, Keyboard& keyboard, const PuzzleRejection& rejection) {
  screen.clear_screen();
  screen.write_text("The puzzle cannot be solved as it stands.");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("Line");
  write_number(screen, rejection.line);
  screen.write_text("of the puzzle " + rejection.problem + ":");
  screen.write_line_end();
  // The cut counts bytes: a text of 60 is shown whole, one of 61 as its first 60 and three dots.
  std::string shown = rejection.text.substr(0, kShownLength);
  if (rejection.text.size() > kShownLength) shown += "...";
  screen.write_text("    " + shown);
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("A row reads number, operator, number, = and number, for example");
  screen.write_line_end();
  screen.write_text("HEA x BG = DHJE, with 1 to 4 letters in each number.");
  screen.write_line_end();
  screen.write_text("The puzzle file has not been changed.");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("Hit key to abort program");
  screen.write_line_end();
  keyboard.wait_key();
}

}  // namespace lettercross
