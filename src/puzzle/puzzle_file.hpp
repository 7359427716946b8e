// Rewriting the puzzle file in its tidy column layout.
#pragma once

#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The file's new content: the four lines, every "0" written as a space, the
// operator line spread out under the numbers, CR LF after each line.
std::string rewritten_content(const PuzzleLines& lines);

// rewritten_content, refusing (PuzzleRejection) lines whose rewritten file
// would be too large to be read as a puzzle again: the rewrite spreads the
// operator line fivefold.
std::string fitting_rewritten_content(const PuzzleLines& lines);

// Replaces the puzzle file's content. The new content goes to a temporary
// file beside it that is then renamed over it, so a full disk or an I/O
// error never leaves the puzzle half written; the file keeps its permission
// bits, and a symbolic link keeps pointing at it. Throws FileFailure, or
// PuzzleRejection before touching the file (see fitting_rewritten_content).
void rewrite_puzzle_file(const std::string& file_name, const PuzzleLines& lines);

}  // namespace lettercross
