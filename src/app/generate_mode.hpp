// --generate: fresh puzzles with exactly one solution, as the four lines a
// person types, on the standard output or one file each in a folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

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

// The files of a run into a folder: puzzle-001.txt ... (more places when the
// count needs them, so the names still sort in order), then answers.lst.
// A part of a run that starts at puzzle `first` (--first) numbers its files
// on from first + 1, as the whole run does.
std::vector<std::string> output_file_names(long count, bool answers, long first = 0);

// Returns 0 when every puzzle was written, 2 (nothing written) when the
// options ask for something no run can do or the folder cannot take the
// files.
int generate_puzzles(const Options& options, GenerateStreams streams);

}  // namespace lettercross
