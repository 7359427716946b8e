// lettercross: solves letter-arithmetic cross puzzles in a terminal.
#include <clocale>

#include "app/program.hpp"
#include "console/posix_terminal.hpp"

int main() {
  std::setlocale(LC_CTYPE, "");
  lettercross::PosixTerminal terminal;
  lettercross::SystemClock clock;
  return lettercross::run_program(terminal, clock);
}
