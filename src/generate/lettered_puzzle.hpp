// A grid of numbers written in letters: the grid the search takes, the four
// lines a person types, and the solution the letters stand for.
#pragma once

#include <array>
#include <string>

#include "generate/number_grid.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

struct GeneratedPuzzle {
  PuzzleGrid grid;
  // "HEA x BG = DHJE", "+   x   -", "JCE - JF = CJB", "BECA + BKHK = HKFF".
  PuzzleLines typed;
  DigitTable solution;
};

// letter_of_digit[d] is the letter that stands for digit d.
using LetterOfDigit = std::array<LetterCode, kLetterCount>;

GeneratedPuzzle letter_puzzle(const GridOperators& ops, const GridNumbers& numbers,
                              const LetterOfDigit& letter_of_digit);

// The typed lines, each ended by CR LF as the program's files are.
std::string puzzle_text(const GeneratedPuzzle& puzzle);

}  // namespace lettercross
