// lettercross: solves letter-arithmetic cross puzzles in a terminal, and
// checks, explains and makes them for puzzle authors.
#include "app/command_line.hpp"
#include "console/display_text.hpp"

int main(int argc, char* argv[]) {
  lettercross::use_user_locale_when_needed();
  return lettercross::run_command_line(argc, argv);
}
