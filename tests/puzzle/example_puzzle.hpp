// The example puzzle as it stands after the layout.
#pragma once

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

inline PuzzleLines example_laid_out_lines() {
  return PuzzleLines{{"0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"}};
}

}  // namespace lettercross
