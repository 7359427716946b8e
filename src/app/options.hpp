// The command line as the modes see it, after parsing: which mode runs and
// every option's value. Parsing checks the form of each value; what a value
// means for a mode is checked by that mode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/vocabulary.hpp"

namespace lettercross {

struct Options {
  // The name of the mode in the mode table; "" for the dialogue.
  std::string mode;
  // The operands: the puzzle file(s).
  std::vector<std::string> files;
  // --json: machine-readable output (--check, --explain).
  bool json = false;
  // --max N: how many solutions --check lists at most.
  long max_solutions = 10;
  // --quiet (--check): verdicts alone, no solution listed (as --max 0).
  bool quiet = false;
  // --hint, --known A=5,B=1 and --ruled-out C=2,3 (--explain).
  bool hint = false;
  // --all (--explain): every step of the walk, not only the solution's slice.
  bool all_steps = false;
  // Digit per letter code (A..K without I), -1 where not known.
  std::optional<std::array<int, kLetterCount>> known;
  // Per letter code, bit d set when digit d is ruled out.
  std::optional<std::array<std::uint16_t, kLetterCount>> ruled_out;
  // -n N, --seed S, --difficulty LEVEL, --ops OPS, --output DIR, --answers
  // (--generate).
  long count = 1;
  // --first N: the run starts at puzzle N of the seed's sequence.
  long first = 0;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> difficulty;
  std::optional<std::string> ops;
  std::optional<std::string> output_dir;
  bool answers = false;
  // --append (--generate --output): the new puzzles are numbered on after
  // those already in the folder.
  bool append = false;
  // --restart (--play): start afresh instead of where the last game left.
  bool restart = false;
  // --print and --html: the file to write is --output (output_dir), "-" or
  // none for the standard output.
  // --per-page N (1, 2, 4 or 6), --paper a4|letter (default from the
  // locale, then /etc/papersize), --format pdf|svg (default from the
  // output's name), --explained, --force (also --html), --title (also --html).
  long per_page = 4;
  std::optional<std::string> paper;
  std::optional<std::string> format;
  std::string title;
  bool explained = false;
  bool force = false;
  // -j N, --jobs N (--check, --generate): how many threads work at once; 0
  // for one per online processor.
  long jobs = 0;
};

}  // namespace lettercross
