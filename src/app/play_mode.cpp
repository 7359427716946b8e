#include "app/play_mode.hpp"

#include <cstdlib>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "app/real_terminal_run.hpp"
#include "play/play_session.hpp"
#include "play/progress_store.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {

std::optional<PlayPuzzle> load_play_puzzle(const std::string& file_name, std::ostream& err, int& status) {
  const std::string name = printable(file_name);
  const PuzzleLoad load = load_puzzle(file_name);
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
  return make_play_puzzle(load.puzzle->grid, load.puzzle->lines, survey.listed.front());
}

int run_play_mode(const Options& options) {
  const std::string& file_name = options.files.front();
  int status = kExitSuccess;
  const std::optional<PlayPuzzle> puzzle = load_play_puzzle(file_name, standard_error(), status);
  if (!puzzle) return status;
  ProgressStore store(progress_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), puzzle->lines);
  return run_on_real_terminal([&](PosixTerminal& terminal, SystemClock& clock) {
    return play_game(terminal, clock, *puzzle, store, PlaySetup{printable(file_name), options.restart});
  });
}

}  // namespace lettercross
