/*
 * Holds the modes in one constant table and gives access to it by range and by name. A caller
 * looks up the row for a parsed mode name and calls its run function; the same row carries the
 * help text and the status for lost output. The rows last as long as the program, so pointers to
 * them stay valid.
 */
#include "app/modes.hpp"

#include <iterator>

#include "app/exit_status.hpp"

namespace lettercross {
namespace {

// Like a tool table: adding a mode is adding a row and its function.
constexpr Mode kModes[] = {
    {"", 0, "[FILE]",
     "solve a puzzle in the dialogue; FILE is taken as if typed at its prompt",
     run_dialogue_mode, kExitFailure},
    {"check", 'c', "--check [--json] [--max N | --quiet] FILE|DIR...",
     "say for each puzzle whether it has one solution, several or none", run_check_mode,
     kExitUnchecked},
    {"explain", 'e', "--explain [--json] [--all | --hint [--known A=5,B=1]] FILE",
     "explain the solution step by step, or give only the next step", run_explain_mode,
     kExitUnchecked},
    {"generate", 'g', "--generate [-n N] [--seed S] [--difficulty LEVEL] [--ops OPS] [--output DIR [--append]] [--answers]",
     "make new puzzles with exactly one solution", run_generate_mode, kExitFailure},
    {"play", 'p', "--play [--restart] FILE[:N]",
     "solve the puzzle yourself, with a letter table, checks and hints; progress is kept", run_play_mode,
     kExitUnchecked},
    {"games", 0, "--games", "list the games --play keeps: letters set, time played, puzzle", run_games_mode,
     kExitFailure},
    {"print", 0, "--print [--per-page N] [--paper a4|letter] [--title TEXT] [--answers] [--explained] [--format pdf|svg] [--output FILE] FILE...",
     "print-ready PDF or SVG sheets of the puzzles, with an answer key", run_print_mode, kExitUnchecked},
    {"html", 0, "--html [--title TEXT] [--output FILE] FILE...",
     "one self-contained web page to solve the puzzles in a browser", run_html_mode, kExitUnchecked},
};

}  // namespace

// The bounds come from the array itself, so a new row is covered without a count to update.
const Mode* modes_begin() { return std::begin(kModes); }
const Mode* modes_end() { return std::end(kModes); }

// Names are compared whole and without dashes: "check" finds its row, "--check" does not. The
// empty name matches the first row, the dialogue, so nullptr means an unknown name.
const Mode* find_mode(const std::string& name) {
  for (const Mode* mode = modes_begin(); mode != modes_end(); ++mode) {
    if (name == mode->name) return mode;
  }
  return nullptr;
}

}  // namespace lettercross
