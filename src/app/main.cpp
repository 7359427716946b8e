// lettercross: solves letter-arithmetic cross puzzles in a terminal, and
// checks, explains and makes them for puzzle authors.
#include <clocale>
#include <iostream>

#include "app/checked_output.hpp"
#include "app/command_line.hpp"

int main(int argc, char* argv[]) {
  std::setlocale(LC_CTYPE, "");
  const lettercross::CheckedStandardOutput standard_output;
  return lettercross::run_command_line(argc, argv, std::cout, std::cerr);
}
