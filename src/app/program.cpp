#include "app/program.hpp"

#include <exception>
#include <string>

#include "app/run_search.hpp"
#include "console/fatal_report.hpp"
#include "console/keyboard.hpp"
#include "console/line_input.hpp"
#include "console/program_end.hpp"
#include "console/screen.hpp"
#include "puzzle/grid_extraction.hpp"
#include "puzzle/invalid_character_screen.hpp"
#include "puzzle/puzzle_file.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "puzzle/row_layout.hpp"
#include "results/solution_text.hpp"

namespace lettercross {
namespace {

constexpr int kFatalStatus = 1;
constexpr int kInternalErrorStatus = 70;

void write_introduction(Screen& screen) {
  screen.write_text("This progran solves letter puzzles.");
  screen.write_line_end();
  screen.write_text("The solution is not visible directly.");
  screen.write_line_end();
  screen.write_text("If the computer has solved the puzzle you can ask for a specific letter.");
  screen.write_line_end();
  screen.write_line_end();
}

// Reading, checking, layout and rewrite; a puzzle that cannot be worked
// with is refused here, before its file is changed.
PuzzleLines prepare_puzzle(Screen& screen, const std::string& file_name, CharCheck& check) {
  PuzzleLines lines = read_puzzle_lines(file_name);
  strip_spaces(lines);
  normalize_lines(lines, check);
  lay_out_rows(lines, screen);
  rewrite_puzzle_file(file_name, lines);
  return lines;
}

[[noreturn]] void run_stages(Screen& screen, Keyboard& keyboard, Clock& clock) {
  CharCheck check;
  screen.clear_screen();
  const float start_time = clock.seconds_since_midnight();
  write_introduction(screen);

  std::string file_name = read_field_line(screen, keyboard, "filename with extention (.txt)");
  if (file_name.empty()) file_name = kDefaultFileName;
  write_file_name_line(screen, file_name);

  PuzzleLines lines;
  try {
    lines = prepare_puzzle(screen, file_name, check);
  } catch (const PuzzleRejection& rejection) {
    show_rejection_screen(screen, keyboard, rejection);
  }

  PuzzleGrid grid;
  grid.lead = extract_lead_letters(lines, screen);
  if (!check.message.empty()) show_invalid_character_screen(screen, keyboard, lines, check);
  grid.op = extract_operators(lines);
  grid.number = extract_numbers(lines);
  run_search(screen, keyboard, clock, grid, lines, file_name, start_time);
}

}  // namespace

int run_program(Terminal& terminal, Clock& clock) {
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  int status = 0;
  try {
    run_stages(screen, keyboard, clock);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const FileFailure& failure) {
    write_fatal_report(screen, failure.code, failure.location);
    status = kFatalStatus;
  } catch (const std::exception&) {
    // Nothing expected gets here; the terminal is still put back in order.
    status = kInternalErrorStatus;
  }
  screen.leave();
  return status;
}

}  // namespace lettercross
