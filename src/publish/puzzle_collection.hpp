// The puzzles to publish, read as --check reads them (files, "-" for the
// standard input, sets as --generate writes them), each checked for exactly
// one solution, rated and, when asked, explained.
#pragma once

#include <string>
#include <vector>

#include "publish/published_puzzle.hpp"

namespace lettercross {

struct CollectionRequest {
  std::vector<std::string> files;
  // Take the explanation's steps along (the web page, --explained).
  bool explain = false;
};

struct PuzzleCollection {
  std::vector<PublishedPuzzle> puzzles;
  // "name: reason" for each file or puzzle that could not be read.
  std::vector<std::string> unreadable;
  // "name: no solution", "name: 2 solutions; open letters: D E": the
  // puzzles a solver cannot finish; they are in `puzzles` too.
  std::vector<std::string> refused;
};

PuzzleCollection collect_puzzles(const CollectionRequest& request);

}  // namespace lettercross
