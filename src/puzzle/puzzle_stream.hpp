// A puzzle file read for --check: one puzzle, or a set of puzzles as
// --generate writes them, given puzzle by puzzle as the file is read. The
// lines are split as they come and no more than a puzzle's text is kept, so
// memory stays bounded whatever the file's size.
//
// A file is a set when its first block of lines (blocks are parted by empty
// lines) is a puzzle - four lines, or five with an answer line as --answers
// writes it - and so is the second block, or the third after a second block
// that opens no report of the dialogue. Each block of a set is then a
// puzzle or named as no puzzle at its line; anything else is one puzzle,
// read by its first four lines as the dialogue reads it.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "files/file_system.hpp"

namespace lettercross {

// More blocks than this in one set are refused at the first one past it.
constexpr std::size_t kMostPuzzlesInASet = 100000;

struct StreamedPuzzle {
  // The puzzle's place in a set, from 1; 0 when the file holds one puzzle.
  std::size_t place = 0;
  // The text load_puzzle_text takes: a set's puzzle's four lines, or the
  // start of a file of one puzzle (as much as the dialogue would read).
  std::string text;
  // Why there is nothing to load here, in plain words: the file cannot be
  // read, a block of a set is no puzzle, the set is too long. "" otherwise.
  std::string error;
};

class SourceBytes;

class PuzzleStream {
 public:
  // "-" is the standard input, read by the first stream on it alone: a
  // later one finds it empty. Nothing is opened before the first next().
  // A set of more than `most_puzzles` blocks ends with an error there.
  PuzzleStream(FileSystem& files, std::string file_name, std::size_t most_puzzles = kMostPuzzlesInASet);
  ~PuzzleStream();
  PuzzleStream(const PuzzleStream&) = delete;
  PuzzleStream& operator=(const PuzzleStream&) = delete;

  const std::string& file_name() const { return file_name_; }
  // The file's next puzzle (or what stands in its place); false after the
  // last, when the file is closed again.
  bool next(StreamedPuzzle& puzzle);

 private:
  struct Block;
  // The next block of lines; the first block of the file only as far as
  // its sixth line when `whole` is false (it is then no puzzle).
  bool read_block(Block& block, bool whole = true);
  void start();
  void give_block(Block& block);
  void finish();

  FileSystem& files_;
  std::string file_name_;
  std::unique_ptr<SourceBytes> bytes_;
  std::deque<StreamedPuzzle> ready_;
  std::size_t most_puzzles_;
  std::size_t places_ = 0;
  std::size_t line_number_ = 0;
  bool started_ = false;
  bool in_set_ = false;
  bool done_ = false;
};

// The start of a puzzle file (or of the standard input for "-"), as much as
// the dialogue reads of it for its four lines: what load_puzzle_text needs
// to give the same puzzle or error as for the whole file. `error` says why
// it could not be read.
struct PuzzleStart {
  std::string text;
  std::string error;
};
PuzzleStart read_puzzle_start(FileSystem& files, const std::string& file_name);

}  // namespace lettercross
