/*
 * Leads the user from a solved puzzle to the choice between continuing and stopping. The menu
 * shows only the minutes and waits for q or h; h opens the letter queries first, and both ways end
 * in the full display. One last key then decides the return value.
 */
#include "results/result_screens.hpp"

#include "console/number_format.hpp"
#include "results/solution_text.hpp"

namespace lettercross {
namespace {

enum class Next { kLetterQueries, kFullDisplay };

Next run_menu(Screen& screen, Keyboard& keyboard, float elapsed) {
  screen.clear_screen();
  screen.write_text("Puzzle is solved in: ");
  write_number(screen, whole_part(static_cast<double>(elapsed) / 60.0));
  screen.write_text(" minutes");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("Type q to finish; type h for help");
  screen.write_line_end();
  for (;;) {
    // Whatever comes back other than a lower-case q or h leads to another poll, with nothing
    // written.
    const std::string key = keyboard.poll_key();
    if (key == "q") return Next::kFullDisplay;
    if (key == "h") return Next::kLetterQueries;
  }
}

// The letter a key asks for, or -1: a to k without i, lower case only.
int queried_letter(const std::string& key) {
  // Only a one-character key can name a letter, so empty and longer ones are turned away before
  // key[0] is looked at.
  if (key.size() != 1) return -1;
  for (int k = 0; k < kLetterCount; ++k) {
    // The position k is also the index into digits.digit; with i left out, j gives 8 and k gives
    // 9.
    if (key[0] == letter_key(k)) return k;
  }
  return -1;
}

void run_letter_queries(Screen& screen, Keyboard& keyboard, const DigitTable& digits) {
  screen.write_text("Now you can ask the value for a specific letter");
  screen.write_line_end();
  screen.write_text("Type (small)letter a-k to get value; to finish type q");
  screen.write_line_end();
  for (;;) {
    const std::string key = keyboard.wait_key();
    if (key == "q") return;
    // A key that names no letter gets -1 and is passed over without output, and the loop waits for
    // the next one.
    if (const int letter = queried_letter(key); letter >= 0) {
      screen.write_text(key + " = ");
      write_number(screen, digits.digit[letter]);
      screen.write_line_end();
    }
  }
}

void write_full_display(Screen& screen, const PuzzleLines& lines, const std::string& file_name,
                        const DigitTable& digits, float elapsed) {
  screen.write_line_end();
  screen.write_text("This is the problem: ");
  screen.write_text(file_name);
  screen.write_line_end();
  // Without a digit table the grid keeps its letters and padding zeros, which shows the problem
  // and not the solution.
  write_grid(screen, lines, nullptr, {false, false});
  screen.write_line_end();

  screen.write_text("And this is he solution");
  screen.write_line_end();
  screen.write_line_end();
  write_grid(screen, lines, &digits, {true, true});

  screen.write_line_end();
  screen.write_text("solved by Tembrisk");
  screen.write_line_end();
  write_letter_table(screen, digits);
  screen.write_line_end();
  screen.write_text("required time  ");
  // Here the time is whole seconds in total, not split: 135.5 shows as 135, where the menu showed
  // 2 minutes.
  write_number(screen, whole_part(elapsed));
  screen.write_text("  sec");
  screen.write_line_end();
  screen.write_line_end();
  screen.write_text("HIT s KEY TO STOP  c IS CONTINUE");
  screen.write_line_end();
}

}  // namespace

bool show_result_screens(Screen& screen, Keyboard& keyboard, const PuzzleLines& lines,
                         const std::string& file_name, const DigitTable& digits, float elapsed) {
  if (run_menu(screen, keyboard, elapsed) == Next::kLetterQueries) {
    run_letter_queries(screen, keyboard, digits);
  }
  write_full_display(screen, lines, file_name, digits, elapsed);
  return keyboard.wait_key() == "c";
}

}  // namespace lettercross
