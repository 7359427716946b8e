// The example puzzle (examples/somtest.txt), whose only solution is
// A5 B1 C7 D3 E0 F9 G6 H2 J8 K4, in every form the tests compare with: as a
// person types it, as the program rewrites it, laid out, and solved.
#pragma once

#include <string>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

inline const std::string kExamplePuzzle = "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";

// The file after the rewrite: padding zeros as spaces, the operator line
// spread out under the numbers, CR LF line ends.
inline const std::string kExampleRewritten =
    " HEAx  BG=DHJE\r\n"
    "  +    x    -    \r\n"
    " JCE-  JF= CJB\r\n"
    "BECA+BKHK=HKFF\r\n";

inline const std::string kExampleAnswer = "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4";

// The lines as the layout leaves them.
inline PuzzleLines example_laid_out_lines() {
  return PuzzleLines{{"0HEAx00BG=DHJE", "+x-", "0JCE-00JF=0CJB", "BECA+BKHK=HKFF"}};
}

inline DigitTable example_solution_digits() { return DigitTable{{5, 1, 7, 3, 0, 9, 6, 2, 8, 4, 0}}; }

}  // namespace lettercross
