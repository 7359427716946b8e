// lettercross: solves letter-arithmetic cross puzzles in a terminal.
#include "app/program.hpp"
#include "console/posix_terminal.hpp"

int main() {
  lettercross::PosixTerminal terminal;
  lettercross::SystemClock clock;
  return lettercross::run_program(terminal, clock);
}
