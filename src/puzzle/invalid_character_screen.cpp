/*
 * Writes the refusal text with check.offending and then the lines in the order they have in the
 * array, operator line included. All of it must be written before wait_key, which holds the screen
 * until a key comes.
 */
#include "puzzle/invalid_character_screen.hpp"


namespace lettercross {

void show_invalid_character_screen(Screen& screen, Keyboard& keyboard, const PuzzleLines& lines,
                                   const CharCheck& check) {
  screen.clear_screen();
  screen.set_cursor(7, 20);
  screen.write_text("There is at least 1 character in the puzzle which is not valid");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("The detected charackter is ");
  screen.write_text(check.offending);
  screen.write_line_end();
  screen.write_line_end();
  screen.write_line_end();
  for (const std::string& line : lines.line) {
    screen.write_text("                ");
    screen.write_text(line);
    screen.write_line_end();
  }
  keyboard.wait_key();
}

}  // namespace lettercross
