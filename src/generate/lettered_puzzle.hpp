// A grid of numbers written in letters: the grid the search takes, the four
// lines a person types, and the solution the letters stand for.
#pragma once

#include <array>
#include <string>

#include "generate/number_grid.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// letter_of_digit[d] is the letter that stands for digit d.
using LetterOfDigit = std::array<LetterCode, kLetterCount>;

struct GeneratedPuzzle {
  PuzzleGrid grid;
  // "HEA x BG = DHJE", "+   x   -", "JCE - JF = CJB", "BECA + BKHK = HKFF".
  PuzzleLines typed;
  DigitTable solution;
  // What it was made from.
  GridOperators ops{};
  GridNumbers numbers{};
  LetterOfDigit letter_of_digit{};
  // For a grid taken from a catalogue (grid_catalogue.hpp): the index of its
  // set among the rule's drawn sets and its place in the set's list; -1
  // otherwise.
  long set = -1;
  long place = -1;
};

GeneratedPuzzle letter_puzzle(const GridOperators& ops, const GridNumbers& numbers,
                              const LetterOfDigit& letter_of_digit);

// The typed lines, each ended by CR LF as the program's files are.
std::string puzzle_text(const GeneratedPuzzle& puzzle);

}  // namespace lettercross
