// The command line in the conventions of Linux tools: getopt_long options,
// a mode option, --help and --version, usage errors with exit status 2.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace lettercross {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  Options options;
  // For kUsageError: what is wrong, in one line.
  std::string error;
};

// Parses argv before anything else happens: no terminal, no file touched.
CommandLine parse_command_line(int argc, char* argv[]);

// How each option of the table is written, for tools that make command
// lines of their own (the argument fuzzer, the shell completions).
struct OptionSpelling {
  std::string long_name;  // without the dashes
  char short_name;        // 0 when it has none
  bool takes_value;
  std::string value_name;  // "N", "LEVEL", "OPS", "DIR" ...; "" without a value
  std::string help;        // its line in --help
};
std::vector<OptionSpelling> option_spellings();

std::string help_text();
std::string version_text();

// Parses, then prints help or version, reports a usage error on `err`, or
// runs the chosen mode. Returns the exit status.
int run_command_line(int argc, char* argv[], std::ostream& out, std::ostream& err);
// The same on the program's standard output and standard error, which are
// made only when something is to be printed on them.
int run_command_line(int argc, char* argv[]);

}  // namespace lettercross
