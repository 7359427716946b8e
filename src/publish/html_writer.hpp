// The puzzles as one self-contained web page: its style sheet, its script
// and the puzzles as data (numbers, operators, solution, the explanation's
// steps) inside; no network, no other file.
#pragma once

#include <string>
#include <vector>

#include "publish/published_puzzle.hpp"

namespace lettercross {

std::string html_page(const std::vector<PublishedPuzzle>& puzzles, const std::string& title);

}  // namespace lettercross
