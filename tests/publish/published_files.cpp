/*
 * Runs the program's print and html modes inside the test process, and other tools through the
 * shell, so that tests can compare exit status and output as plain values. Arguments pass through
 * the program's own parser before a mode writes to string streams. The expected answers are read
 * from the same fixture file that tests hand to the program.
 */
#include "publish/published_files.hpp"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/command_line.hpp"
#include "app/html_mode.hpp"
#include "app/print_mode.hpp"
#include "support/temp_folder.hpp"

#ifndef LETTERCROSS_TEST_DATA
#error "LETTERCROSS_TEST_DATA names the tests folder"
#endif

namespace lettercross {

std::string twelve_puzzles_path() { return std::string(LETTERCROSS_TEST_DATA) + "/publish/fixtures/twelve.txt"; }

std::vector<std::string> twelve_answers() {
  std::vector<std::string> answers;
  std::istringstream lines(read_file(twelve_puzzles_path()));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Ten letter-digit pairs and nine blanks make 20 + 9 = 29 characters, as in "A5 B1 C7 D3 E0 F9
    // G6 H2 J8 K4", so the digit of letter i stands at i * 3 + 1.
    if (line.size() == 29 && line[0] == 'A' && line[2] == ' ') answers.push_back(line);
  }
  return answers;
}

ProgramRun run_program_with(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"lettercross"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not grow or shrink until parsing is
  // done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  ProgramRun run;
  // Parsed as the program parses it, then run on these streams (the mode
  // table's entries print on the process's own).
  const CommandLine command_line = parse_command_line(static_cast<int>(words.size()), argv.data());
  if (command_line.action != CommandLine::Action::kRun) {
    run.status = 2;
    run.err = command_line.error;
    return run;
  }
  const Options& options = command_line.options;
  run.status = options.mode == "html" ? write_html_page(options, out, err) : print_puzzles(options, out, err, false);
  run.out = out.str();
  run.err = err.str();
  return run;
}

CommandRun run_command(const std::string& command) {
  CommandRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
  const int status = ::pclose(pipe);
  // A command ended by a signal has no exit code and gets -1, as when no pipe opens.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string quoted(const std::string& path) {
  std::string out = "'";
  // A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (const char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  // readdir promises no order, and the tests compare with fixed lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lettercross
