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
// would stop at comes back as an error. "-" is the standard input. Only the
// file's start is read, as far as the dialogue would read it.
PuzzleLoad load_puzzle(const std::string& file_name);

// The same for the file's content already read.
PuzzleLoad load_puzzle_text(std::string_view text);

struct FileFailure;
// The plain words for a file failure: its reason, or its code's words.
std::string file_failure_words(const FileFailure& failure);

}  // namespace lettercross
