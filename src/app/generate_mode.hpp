// --generate: fresh puzzles with exactly one solution, as the four lines a
// person types, on the standard output or one file each in a folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/folder_output.hpp"
#include "app/options.hpp"

namespace lettercross {

struct GenerateStreams {
  std::ostream& out;
  std::ostream& err;
  // The progress line shows only on a terminal; when the puzzles go to the
  // same terminal it steps aside for each of them.
  bool err_is_terminal = false;
  bool out_shares_terminal = false;
};

// Returns 0 when every puzzle was written; 2 (nothing written) when the
// options ask for something no run can do, or for a file name that is taken;
// 1 (nothing written) when the folder cannot take the files or a write
// failed, or no puzzle of the level came.
int generate_puzzles(const Options& options, GenerateStreams streams);

}  // namespace lettercross
