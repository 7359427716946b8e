// Lists of letters and facts in plain words: "H, B and D", "E = 0, G ≠ 1, 2".
#pragma once

#include <string>
#include <vector>

#include "explain/digit_sets.hpp"

namespace lettercross {

// "H", "H and B", "H, B and D"; "H, B or D" with `last_word` "or".
std::string letter_names(const std::vector<int>& letters, const char* last_word = "and");

// What changed from `before` to `after`, letter by letter: "E = 0" for a
// letter left with one digit, "E ≠ 3, 5" for digits ruled out, then "no
// digit is left for C and D"; "" when nothing changed.
std::string changes_text(const Domains& before, const Domains& after);

}  // namespace lettercross
