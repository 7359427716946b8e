// What the program shows and writes: the start that every run has, the
// error report, and everything for the example puzzle (examples/
// somtest.txt), whose only solution is A5 B1 C7 D3 E0 F9 G6 H2 J8 K4.
// The elapsed times vary from run to run, so they are masked with "#" in
// both the expectations and the texts compared with them.
#pragma once

#include <string>
#include <vector>

#include "support/example_puzzle.hpp"
#include "support/example_screens.hpp"

namespace lettercross::e2e {

// The lines of all parts, one after another.
inline std::vector<std::string> concat(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline const std::vector<std::string> kIntroduction = {
    "This progran solves letter puzzles.",
    "The solution is not visible directly.",
    "If the computer has solved the puzzle you can ask for a specific letter.",
    "",
};

// The prompt row as the screen shows it after `typed`, trailing spaces
// being invisible.
std::string prompt_row(const std::string& typed);

// The rows from the start to a fatal error report with `code`, when the
// report follows `before_report` (the rows after the name's echo line),
// with the shell's prompt on the row after it.
std::vector<std::string> rows_until_error(const std::string& typed, const std::string& name,
                                          const std::vector<std::string>& before_report, int code);

// The location after "pgm-ctr:" names the failing statement; it is no part
// of what a user acts on, so only its form is checked: digits become "#".
std::string mask_location(std::string screen);

// The rows as laid out on the screen (padding zeros shown as "0").
inline const std::vector<std::string> kExampleRows = {
    "0HEAx00BG=DHJE",
    "0JCE-00JF=0CJB",
    "BECA+BKHK=HKFF",
};

// Lead letters H, B, D, J, J, C, B, B, H for the places 1 to 9; each place
// number is written as " n " and followed by a move to the print zone at
// column 15.
inline const std::vector<std::string> kExampleLeadTable = {
    " 1            H", " 2            B", " 3            D", " 4            J", " 5            J",
    " 6            C", " 7            B", " 8            B", " 9            H",
};

inline const std::string kExampleSolutionBlock =
    "\r\n"
    "This is the solution\r\n"
    "\r\n"
    " 205x  16=3280\r\n"
    "  +    x    -    \r\n"
    " 870-  89= 781\r\n"
    "______________\r\n"
    "\r\n"
    "1075+1424=2499\r\n"
    "\r\n"
    "the solution by Tembrisk\r\n"
    "\r\n"
    " a  b  c  d  e  f  g  h  j  k\r\n"
    " 5  1  7  3  0  9  6  2  8  4 \r\n"
    "\r\n"
    "elaborated file name: somtest.txt\r\n"
    "required time   #   minutes   #   sec \r\n";

inline const std::string kExampleNoSolutionBlock =
    "\r\n"
    "SORRY NO SOLUTION FOUND\r\n"
    "\r\n"
    "elaborated file name: somtest.txt\r\n"
    "required time   #   minutes   #   sec \r\n";

inline const std::vector<std::string> kSolvedScreen = example_solved_screen("0");
inline const std::vector<std::string>& kQueryHeader = kExampleQueryHeader;

// Replaces the digits of every elapsed time ("required time ..." lines of
// the reports and the full display, "time: ..." of the summary lines) by "#".
std::string mask_times(const std::string& text);
std::vector<std::string> mask_times(std::vector<std::string> lines);

// The progress lines the search writes for the example, for the values of
// A, B and C from (a0, b0, c0) to (a1, b1, c1), both included, in loop
// order, with a summary line after every tenth progress line of the run;
// `written_before` is how many progress lines came before the first one.
// A is no lead letter (runs from 0), B and C are (run from 1).
std::vector<std::string> example_progress(int a0, int b0, int c0, int a1, int b1, int c1,
                                          int written_before);

// The lines between `first` (included) and `last` (excluded) in `lines`,
// searched from `from`; fails the test when either is missing.
std::vector<std::string> lines_between(const std::vector<std::string>& lines,
                                       const std::string& first, const std::string& last,
                                       std::size_t from = 0);

}  // namespace lettercross::e2e
