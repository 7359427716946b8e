// A puzzle named as --check names it: a file ("p.txt"), or one puzzle of a
// set that a file holds ("set.txt:2", counted from 1), for --play and
// --explain. The file is read by the one set reader (puzzle_stream); this
// only picks the puzzle the name points at.
#pragma once

#include <string>

#include "puzzle/puzzle_loading.hpp"

namespace lettercross {

struct AddressedPuzzle {
  PuzzleLoad load;
  // The puzzle's name as --check prints it: "set.txt:1" for the first of a
  // set named without a number, the file's name for a file of one puzzle.
  std::string name;
  std::string file;  // the file that was read
  int number = 0;    // its place in the set, from 1; 0 for a file of one puzzle
  int count = 0;     // the puzzles of the set; 0 for a file of one puzzle
  // The name held no number, and the file holds a set: the first is taken.
  bool first_by_default = false;
};

// A name that is a file is that file, whatever it ends with; else one that
// ends in ":N" is puzzle N of the file before it. A file of one puzzle is
// also its puzzle 1.
AddressedPuzzle load_addressed_puzzle(const std::string& address);

}  // namespace lettercross
