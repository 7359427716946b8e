// Rewriting the puzzle file in its tidy column layout.
#pragma once

#include <string>

#include "console/regular_file.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// The file's new content: the four lines, every "0" written as a space, the
// operator line spread out under the numbers, CR LF after each line.
std::string rewritten_content(const PuzzleLines& lines);

// rewritten_content, refusing (PuzzleRejection) lines whose rewritten file
// would be too large to be read as a puzzle again: the rewrite spreads the
// operator line fivefold.
std::string fitting_rewritten_content(const PuzzleLines& lines);

// Replaces the puzzle file's content in place: the same file (inode, owner,
// group, mode, hard links; a symbolic link's target), and no other file made
// at any moment. A full disk or a failing write puts the old bytes back, so
// the file holds the old lines or the new ones, whole. Throws FileFailure,
// or PuzzleRejection before touching the file (see
// fitting_rewritten_content). With `expected`, a name that no longer stands
// for that file is refused (FileFailure 75) before anything is written.
void rewrite_puzzle_file(const std::string& file_name, const PuzzleLines& lines,
                         const FileIdentity* expected = nullptr);

}  // namespace lettercross
