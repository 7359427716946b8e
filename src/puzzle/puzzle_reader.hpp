// Reading the four puzzle lines from the puzzle file, and the folding and
// checking of their characters.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The outcome of the character check: the message stays empty while every
// character is valid; the offending character is the last invalid one met.
struct CharCheck {
  std::string message;
  std::string offending;
};

constexpr const char* kInvalidCharacterMessage = "no valid character(s) in puzzle";

// More than this many bytes for four puzzle lines is no puzzle file.
constexpr std::size_t kPuzzleReadLimit = 64 * 1024;

// Reads the first four text fields of the file. Throws FileFailure (missing
// file 53, missing folder 76, "*" or "?" in the name 64, fewer than four
// fields 62) or PuzzleRejection (past the read limit).
PuzzleLines read_puzzle_lines(const std::string& file_name);
// The same from a file already open (read from where it stands, not
// closed), or from text in memory (a stream read whole).
PuzzleLines read_puzzle_lines_from(int fd);
PuzzleLines read_puzzle_text(std::string_view text);

// Refuses (FileFailure 64) a name that cannot name one puzzle file.
void check_puzzle_file_name(const std::string& file_name);

// Removes every space (and only spaces) from every line.
void strip_spaces(PuzzleLines& lines);
// Folds a-k to upper case and X to x, and records an invalid character.
char normalize_char(char c, CharCheck& check);
void normalize_lines(PuzzleLines& lines, CharCheck& check);

}  // namespace lettercross
