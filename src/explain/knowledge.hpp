// What a solver already holds when asking for a hint: the digits found and
// the digits ruled out for each letter.
#pragma once

#include <array>

#include "explain/digit_sets.hpp"

namespace lettercross {

struct Knowledge {
  std::array<int, kLetterCount> known;  // -1 = unknown
  Domains ruled_out{};                  // bit d = digit d ruled out

  Knowledge() { known.fill(-1); }
};

}  // namespace lettercross
