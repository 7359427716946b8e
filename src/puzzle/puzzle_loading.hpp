// A puzzle file read, checked, laid out and turned into a grid in memory,
// exactly as the dialogue prepares it, for the modes that never write to the
// file or draw a screen (--check, --explain).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_warnings.hpp"

namespace lettercross {

// Takes the four lines as read from the file, removes spaces, folds and
// checks the characters into `check`, and lays out the rows. Throws
// PuzzleRejection for a row without a layout or for lines too long for a
// puzzle file.
PuzzleLines lay_out_read_lines(PuzzleLines lines, CharCheck& check);

struct LoadedPuzzle {
  PuzzleLines lines;  // as laid out: rows in 14 columns, the operator line bare
  PuzzleGrid grid;
};

struct PuzzleLoad {
  std::optional<LoadedPuzzle> puzzle;
  // Why there is no puzzle, in plain words naming the place; "" with a puzzle.
  std::string error;
  // What the author most likely did not mean; with a puzzle or without.
  std::vector<PuzzleWarning> warnings;
};

// Never throws for anything wrong with the file: every problem the dialogue
// would stop at comes back as an error. "-" is the standard input.
PuzzleLoad load_puzzle(const std::string& file_name);

// The same for the file's content already read.
PuzzleLoad load_puzzle_text(std::string_view text);

// A puzzle file, or the standard input for "-", read whole (up to a bound
// far above any set of puzzles; `complete` is false past it).
struct PuzzleSource {
  std::string text;
  bool complete = true;
  // Why it could not be read, in plain words; "" when it was.
  std::string error;
};
PuzzleSource read_puzzle_source(const std::string& file_name);

// Each puzzle's text when `text` holds several, as --generate writes them:
// blocks of four lines (and maybe an answer line), an empty line between.
// Empty when it holds one puzzle, or is no such set: the dialogue then
// reads its first four lines.
std::vector<std::string> several_puzzles(std::string_view text);

}  // namespace lettercross
