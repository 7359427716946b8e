/*
 * Writes puzzle rows and lead letters to the screen, one line each.
 */
#include "puzzle/layout_screens.hpp"

#include "console/text_sink.hpp"

namespace lettercross {

void write_laid_out_rows(Screen& screen, const PuzzleLines& lines) {
  // The index list leaves out the operator line, which stands at index 1, between rows 1 and 2.
  for (const int index : kRowLineIndexes) {
    screen.write_text(lines.line[index]);
    screen.write_line_end();
  }
}

void write_lead_table(Screen& screen, const LeadLetters& leads) {
  for (int number = 1; number <= 9; ++number) {
    write_number(screen, number);
    screen.next_print_zone();
    screen.write_text(leads[number - 1]);
    screen.write_line_end();
  }
}

}  // namespace lettercross
