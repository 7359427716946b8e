// What the publishing tests share: the fixture set, running the program's
// command line in-process, and running the real tools (qpdf, pdftotext,
// pdftoppm, xmllint) on what it wrote.
#pragma once

#include <string>
#include <vector>

namespace lettercross {

// Twelve generated puzzles of every level, with their answer lines, and
// their answers in order.
std::string twelve_puzzles_path();
std::vector<std::string> twelve_answers();

// A --print or --html command line run in-process, its standard output not
// a terminal; `out` and `err` hold what it printed.
struct ProgramRun {
  int status = 0;
  std::string out;
  std::string err;
};
ProgramRun run_program_with(const std::vector<std::string>& arguments);

// A shell command's standard output and exit status.
struct CommandRun {
  int status = 0;
  std::string out;
};
CommandRun run_command(const std::string& command);

// A file's name quoted for the shell.
std::string quoted(const std::string& path);

// The names in `folder`, sorted.
std::vector<std::string> folder_entries(const std::string& folder);

}  // namespace lettercross
