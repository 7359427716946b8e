// What the result dialogue shows for the example puzzle's solution
// (A5 B1 C7 D3 E0 F9 G6 H2 J8 K4), for the in-process and the terminal tests.
#pragma once

#include <string>
#include <vector>

namespace lettercross {

inline std::vector<std::string> example_solved_screen(const std::string& minutes) {
  return {"Puzzle is solved in:  " + minutes + "  minutes", "", "Type q to finish; type h for help"};
}

inline const std::vector<std::string> kExampleQueryHeader = {
    "Now you can ask the value for a specific letter",
    "Type (small)letter a-k to get value; to finish type q",
};

inline const std::string kFullDisplayEnd = "HIT s KEY TO STOP  c IS CONTINUE";

// The problem and its solution below what the screen already holds (the
// first line end leaves an empty row).
inline std::vector<std::string> example_full_display(const std::string& file_name,
                                                     const std::string& seconds) {
  return {
      "",
      "This is the problem: " + file_name,
      "0HEAx00BG=DHJE",
      "  +    x    -",
      "0JCE-00JF=0CJB",
      "______________",
      "BECA+BKHK=HKFF",
      "",
      "And this is he solution",
      "",
      " 205x  16=3280",
      "  +    x    -",
      "",
      " 870-  89= 781",
      "______________",
      "",
      "1075+1424=2499",
      "",
      "solved by Tembrisk",
      " a  b  c  d  e  f  g  h  j  k",
      " 5  1  7  3  0  9  6  2  8  4",
      "",
      "required time   " + seconds + "   sec",
      "",
      kFullDisplayEnd,
  };
}

}  // namespace lettercross
