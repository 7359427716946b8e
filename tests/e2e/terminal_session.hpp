// Drives the built program in a real terminal: a private tmux server with one
// 80x25 pane running an interactive shell, in which the program is started,
// fed keys and read back from the screen.
//
// Nothing here sleeps for a fixed time to keep in step with the program:
// every wait polls the pane (or a file the shell writes) until the expected
// state appears, and fails with the last screen when it does not come.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace lettercross::e2e {

// How long any single wait may take before the test fails. Generous: the
// program runs under the sanitizers, and CI machines may be busy.
constexpr std::chrono::seconds kWaitLimit{10};

constexpr int kRows = 25;
constexpr int kColumns = 80;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);

// The bytes of the example puzzle shipped with the program.
std::string example_puzzle();

// Runs a command (no shell) and returns its standard output; fails the test
// when it cannot be run or exits with an error.
std::string run_command(const std::vector<std::string>& argv);
// Same, but returns whether it succeeded instead of failing.
bool try_command(const std::vector<std::string>& argv, std::string* output = nullptr);

// Joins lines with '\n', so that a failing comparison shows the screen.
std::string join_lines(const std::vector<std::string>& lines);

// A whole screen of 25 rows: the given rows, then empty ones, without their
// trailing spaces, which a screen does not show.
std::string whole_screen(std::vector<std::string> rows);

class ProgramTerminal {
 public:
  // The pane's shell starts in `work_folder`, where the puzzle files lie.
  explicit ProgramTerminal(const std::string& work_folder);
  ~ProgramTerminal();
  ProgramTerminal(const ProgramTerminal&) = delete;
  ProgramTerminal& operator=(const ProgramTerminal&) = delete;

  // Starts the program from the shell, through a small script that records
  // the terminal settings before and after it and its exit status.
  // `command` replaces the program's path when given (for example to run it
  // as another user); it must end with the program to run. `type_ahead` is
  // typed in the same breath as the command line, before the program runs.
  void start(const std::vector<std::string>& command = {}, const std::string& type_ahead = "");
  // Starts the program and waits until it asks for the file name.
  void start_at_prompt(const std::vector<std::string>& command = {});

  // Types the text as it is (no key names).
  void type(const std::string& text);
  // Presses one key by its tmux name: Enter, Escape, BSpace, C-c, C-z ...
  void press(const std::string& key);

  // The 25 rows as shown, trailing spaces kept as the program wrote them.
  std::vector<std::string> rows();
  std::string screen();
  // Every line the pane has shown: the history, then the screen. tmux keeps
  // in its history both the rows that scrolled off and the rows a clearing
  // of the screen wiped, so this also holds what later screens replaced.
  std::vector<std::string> history();

  // Polls the screen until `ready` holds for it; fails with the last screen.
  void wait_until(const std::function<bool(const std::string&)>& ready,
                  const std::string& what);
  // Polls until the screen shows `text` somewhere.
  void wait_for(const std::string& text);
  // Polls until the row (counted from 1) reads exactly `text`.
  void wait_for_row(int row, const std::string& text);

  // Waits until the program has ended and returns its exit status.
  int wait_for_exit();
  // Whether the program's exit left the terminal settings as they were
  // before it started (echo, canonical input, and everything else).
  bool terminal_settings_restored();
  std::string settings_before();
  std::string settings_after();
  // Whether the terminal shows its text cursor.
  bool cursor_visible();
  // Polls until the cursor is shown or hidden as asked.
  void wait_for_cursor(bool visible);
  // The process id of the running program (a child of the start script).
  int program_pid();

 private:
  std::vector<std::string> tmux_command(std::vector<std::string> arguments) const;
  std::string capture(bool with_history);
  // The live processes the start script runs: the program, when it runs.
  std::vector<int> program_pids() const;

  std::string socket_;
  std::string work_folder_;
  TempFolder control_;  // the start script, its records and the tmux config
  std::string last_screen_;
};

}  // namespace lettercross::e2e
