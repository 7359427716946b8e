#include "app/program.hpp"

#include <optional>
#include <string>

#include "app/exit_status.hpp"
#include "app/run_search.hpp"
#include "console/fatal_report.hpp"
#include "console/keyboard.hpp"
#include "console/line_input.hpp"
#include "console/program_end.hpp"
#include "console/screen.hpp"
#include "puzzle/grid_extraction.hpp"
#include "puzzle/held_puzzle_file.hpp"
#include "puzzle/invalid_character_screen.hpp"
#include "puzzle/layout_screens.hpp"
#include "puzzle/puzzle_file.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "results/solution_text.hpp"

namespace lettercross {
namespace {

void write_introduction(Screen& screen) {
  screen.write_text("This progran solves letter puzzles.");
  screen.write_line_end();
  screen.write_text("The solution is not visible directly.");
  screen.write_line_end();
  screen.write_text("If the computer has solved the puzzle you can ask for a specific letter.");
  screen.write_line_end();
  screen.write_line_end();
}

constexpr const char* kFileNamePrompt = "filename with extention (.txt)";

// The name from the command line stands at the prompt as if typed there and
// ended with Enter. It is the file's name exactly: the shell has already
// taken it apart, so no field rules apply to it.
std::string file_name_from(Screen& screen, Keyboard& keyboard,
                           const std::optional<std::string>& file_argument) {
  if (!file_argument) return read_field_line(screen, keyboard, kFileNamePrompt);
  screen.write_raw(kFileNamePrompt);
  screen.write_raw("? ");
  screen.write_raw(*file_argument);
  screen.write_line_end();
  return *file_argument;
}

// Reading, checking and layout; a puzzle that cannot be worked with is
// refused here, before its file is changed. Then the rewrite.
// Nothing when the puzzle was refused, and the dialogue is over.
std::optional<PuzzleLines> prepare_puzzle(Screen& screen, Keyboard& keyboard, const std::string& file_name,
                                          const HeldPuzzleFile& file, CharCheck& check) {
  PuzzleLines lines;
  try {
    lines = lay_out_read_lines(read_puzzle_lines_from(file.fd()), check);
  } catch (const PuzzleRejection& rejection) {
    show_rejection_screen(screen, keyboard, rejection);
    return std::nullopt;
  }
  write_laid_out_rows(screen, lines);
  rewrite_puzzle_file(file_name, lines, &file.identity());
  return lines;
}

// Returns at every ordinary end. Those ends return rather than throw: in the
// statically linked program the first exception makes the unwinder sort the
// frame tables of the whole binary, which costs more than a run's own work.
void run_stages(Screen& screen, Keyboard& keyboard, Clock& clock,
                const std::optional<std::string>& file_argument) {
  CharCheck check;
  screen.clear_screen();
  const float start_time = clock.seconds_since_midnight();
  write_introduction(screen);

  std::string file_name = file_name_from(screen, keyboard, file_argument);
  if (file_name.empty()) file_name = kDefaultFileName;
  write_file_name_line(screen, file_name);

  const HeldPuzzleFile file(file_name);
  const std::optional<PuzzleLines> lines = prepare_puzzle(screen, keyboard, file_name, file, check);
  if (!lines) return;
  write_lead_table(screen, extract_lead_letters(*lines));
  if (!check.message.empty()) {
    show_invalid_character_screen(screen, keyboard, *lines, check);
    return;
  }
  run_search(screen, keyboard, clock, extract_grid(*lines), *lines, file_name, file.identity(), start_time);
}

}  // namespace

int run_program(Terminal& terminal, Clock& clock, const std::optional<std::string>& file_argument) {
  Screen screen(terminal);
  Keyboard keyboard(terminal);
  int status = kExitSuccess;
  try {
    run_stages(screen, keyboard, clock, file_argument);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const FileFailure& failure) {
    write_fatal_report(screen, failure.code, failure.location);
    status = kExitFailure;
  } catch (...) {
    // Nothing expected gets here: leave the screen in order and let the
    // caller restore the terminal before the message is shown.
    screen.leave();
    throw;
  }
  screen.leave();
  return status;
}

}  // namespace lettercross
