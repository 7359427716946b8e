// Reading the grid out of the laid-out lines: the lead letter of each number,
// the six operators and the nine numbers as letter codes.
#pragma once

#include <array>
#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The four characters of number 1 to 9 (shorter when its line is).
std::string number_text(const PuzzleLines& lines, int number);

// The first letter of numbers 1 to 9: the first character that is not the
// padding "0", or "" for a number without one.
using LeadLetters = std::array<std::string, 9>;
LeadLetters extract_lead_letters(const PuzzleLines& lines);
// A flag for each of the ten letters that leads some number.
LeadFlags lead_flags(const LeadLetters& leads);

std::array<OpCode, 6> extract_operators(const PuzzleLines& lines);

// "0" is the padding zero; A..K (no I) their letters. Anything else - and a
// place past the end of a line, passed as '\0' - repeats the code returned
// before, which `previous` carries from call to call.
LetterCode letter_code(char c, LetterCode& previous);
std::array<NumberCell, 9> extract_numbers(const PuzzleLines& lines);

// The whole grid of laid-out lines: lead flags, operators and numbers.
PuzzleGrid extract_grid(const PuzzleLines& lines);

}  // namespace lettercross
