/*
 * Runs a puzzle as a terminal game and lists the games kept from earlier runs. A game starts only
 * once the streams are found suitable, the puzzle has loaded with exactly one solution and the
 * progress store is locked. The play loop then runs inside run_on_real_terminal, and a write error
 * is reported after that has returned. Both modes find the saved progress through state_folder, so
 * the list shows the folder that play writes to.
 */
#include "app/play_mode.hpp"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "app/real_terminal_run.hpp"
#include "console/signs.hpp"
#include "play/play_screen.hpp"
#include "play/play_session.hpp"
#include "play/progress_store.hpp"
#include "puzzle/grid_extraction.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

// The puzzle's name made absolute, for the list of games: the file's real
// path, and ":N" for a puzzle of a set.
std::string absolute_name(const AddressedPuzzle& where) {
  // The name as given is what remains when neither realpath nor getcwd succeeds.
  std::string file = where.file;
  char resolved[PATH_MAX];
  if (::realpath(where.file.c_str(), resolved) != nullptr) {
    file = resolved;
  } else if (!file.empty() && file[0] != '/') {
    char folder[PATH_MAX];
    // Without a resolved path, a relative name is joined to the working folder: sets.txt in /tmp
    // gives /tmp/sets.txt.
    if (::getcwd(folder, sizeof folder) != nullptr) file = std::string(folder) + "/" + file;
  }
  // Puzzle 3 of that set gives /tmp/sets.txt:3; a number of 0 means no suffix.
  return where.number > 0 ? file + ":" + std::to_string(where.number) : file;
}

std::string state_folder() { return progress_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

// A grid from a progress file, as a game to tell solved from not.
bool kept_game_solved(const SavedGame& game) {
  // No search is run for the list: a default DigitTable stands where load_play_puzzle passes the
  // solution it found.
  const PlayPuzzle puzzle = make_play_puzzle(extract_grid(game.lines), game.lines, DigitTable{});
  return is_solved(puzzle, game.progress.table);
}

// The first row of a grid as it reads: "HEA x BG = DHJE".
std::string first_row_text(const PuzzleLines& lines) {
  std::string text;
  for (const char c : lines.line[kRow1Line]) {
    // Zeros in the row are left out of the text.
    if (c == '0') continue;
    if (letter_index(c) >= 0) {
      text += c;
    } else {
      // A character that is no puzzle letter is set off by spaces, so G=D reads "G = D".
      text += std::string(" ") + c + " ";
    }
  }
  return text;
}

}  // namespace

// Refuses in stages, cheapest knowledge first: the file must load, the grid must not need the
// search, and the survey must count exactly one solution. On a refusal `where` is left untouched.
std::optional<PlayPuzzle> load_play_puzzle(const std::string& address, std::ostream& err, int& status,
                                           AddressedPuzzle* where) {
  const std::string name = printable(address);
  AddressedPuzzle addressed = load_addressed_puzzle(address);
  const PuzzleLoad& load = addressed.load;
  if (!load.puzzle) {
    err << "lettercross: " << name << ": " << printable(load.error) << '\n';
    status = kExitUnchecked;
    return std::nullopt;
  }
  // Whatever the search says of such a grid, no explained step can follow
  // it, so there is nothing to play.
  status = kExitFailure;
  if (scratch_result_can_matter(load.puzzle->grid)) {
    err << "lettercross: " << name
        << ": only the search can solve this grid (an equation depends on a result carried from another), "
           "so it cannot be played\n";
    return std::nullopt;
  }
  // One listed solution is enough, because the list is read only when the count is exactly one.
  const SolutionSurvey survey = survey_solutions(load.puzzle->grid, 1);
  if (survey.count == 0) {
    err << "lettercross: " << name << ": no solution\n";
    return std::nullopt;
  }
  if (survey.count > 1) {
    std::string open;
    for (const int letter : survey.open_letters()) open += std::string(" ") + kLetters[letter];
    err << "lettercross: " << name << ": " << survey.count << " solutions; open letters:" << open << '\n';
    return std::nullopt;
  }
  status = kExitSuccess;
  PlayPuzzle puzzle = make_play_puzzle(load.puzzle->grid, load.puzzle->lines, survey.listed.front());
  // Moved last, because `load` refers into `addressed` and is still read by the line above.
  if (where != nullptr) *where = std::move(addressed);
  return puzzle;
}

std::string play_refusal(const std::string& address, bool input_is_terminal, bool output_is_terminal) {
  // Catches standard input both alone and with a puzzle number, as in "-:2".
  if (address == "-" || address.compare(0, 2, "-:") == 0) {
    return "--play reads the keys from the terminal, so the puzzle cannot come from standard input: name its file";
  }
  if (!input_is_terminal || !output_is_terminal) {
    return std::string("--play draws on a terminal and reads its keys from it, but standard ") +
           (output_is_terminal ? "input" : !input_is_terminal ? "input and output are" : "output") +
           (input_is_terminal == output_is_terminal ? " not one" : " is not one");
  }
  return "";
}

int run_play_mode(const Options& options) {
  // Relies on parsing to have supplied at least one operand, since front() on an empty vector is
  // undefined.
  const std::string& address = options.files.front();
  if (const std::string refusal = play_refusal(address, isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1);
      !refusal.empty()) {
    standard_error() << "lettercross: " << refusal << "\n";
    return kExitUsage;
  }
  int status = kExitSuccess;
  AddressedPuzzle where;
  const std::optional<PlayPuzzle> puzzle = load_play_puzzle(address, standard_error(), status, &where);
  if (!puzzle) return status;
  ProgressStore store(state_folder(), puzzle->lines, absolute_name(where));
  // The lock is taken before the screen is touched, so a refusal is still an ordinary message.
  if (std::string refusal; !store.lock(refusal)) {
    standard_error() << "lettercross: " << printable(where.name) << ": " << refusal << "\n";
    return kExitFailure;
  }
  PlaySetup setup{printable(where.name), options.restart, locale_takes_utf8(), ""};
  if (where.first_by_default) {
    setup.notice = printable(address) + " holds " + std::to_string(where.count) + " puzzles: this is puzzle 1; --play " +
                   printable(address) + ":N plays puzzle N";
  }
  int write_error = 0;
  status = run_on_real_terminal([&](PosixTerminal& terminal, SystemClock&) {
    // The game is timed by its own MonotonicClock; the SystemClock handed to the callback is not
    // used.
    MonotonicClock clock;
    const int ended = play_game(terminal, clock, *puzzle, store, setup);
    // Flushed before the error is read, so that a failure in the last output is counted too.
    terminal.flush();
    write_error = terminal.terminal_write_error();
    return ended;
  });
  // A terminal that could not be written is said once it is itself again,
  // as every mode says a write error.
  const std::string reason = lost_output_reason(write_error);
  // An empty reason or "-" leaves the game's own status standing; any other reason overrides it.
  if (reason.empty() || reason == "-") return status;
  standard_error() << "lettercross: write error: " << reason << "\n";
  return kExitUnchecked;
}

void write_games_list(const std::string& folder, std::ostream& out) {
  int unreadable = 0;
  // An empty folder name means there is nowhere to look, so kept_games is not called and
  // `unreadable` stays 0.
  const std::vector<KeptGame> games = folder.empty() ? std::vector<KeptGame>() : kept_games(folder, unreadable);
  if (games.empty()) {
    out << "no saved games" << (folder.empty() ? "" : " in " + printable(folder)) << "\n";
  } else {
    out << "letters  time      puzzle\n";
  }
  for (const KeptGame& kept : games) {
    const Progress& progress = kept.game.progress;
    int set = 0;
    // Counts the letters that have a digit, right or wrong; "solved" replaces the count only when
    // kept_game_solved agrees.
    for (const int digit : progress.table.digit) set += digit != kUnset ? 1 : 0;
    std::string letters = kept_game_solved(kept.game) ? "solved" : std::to_string(set) + "/10";
    std::string time = played_time_text(progress.seconds_played);
    // Pads to the 9 columns of the heading "letters  ", and keeps at least one space after a
    // longer text. The time gets 10 columns in the same way.
    letters.resize(std::max<std::size_t>(letters.size() + 1, 9), ' ');
    time.resize(std::max<std::size_t>(time.size() + 1, 10), ' ');
    // A game saved without a puzzle name is told apart by the first row of its grid.
    std::string puzzle = progress.puzzle.empty() ? "(not recorded) " + first_row_text(kept.game.lines)
                                                 : printable(progress.puzzle);
    if (progress.revealed > 0) puzzle += " (" + std::to_string(progress.revealed) + " revealed)";
    if (kept.playing) puzzle += " (being played now)";
    out << letters << time << puzzle << "\n";
  }
  // Said even when no game could be listed, so that "no saved games" does not hide files that
  // failed to read.
  if (unreadable > 0) {
    out << unreadable << (unreadable == 1 ? " progress file" : " progress files") << " in " << printable(folder)
        << " cannot be read\n";
  }
}

int run_games_mode(const Options&) {
  write_games_list(state_folder(), standard_output());
  return kExitSuccess;
}

}  // namespace lettercross
