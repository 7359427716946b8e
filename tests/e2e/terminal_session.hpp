// Drives the built program in a real terminal: a private tmux server with one
// pane (80x25 unless asked otherwise) running an interactive shell, in which the program is started,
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

#include "support/temp_folder.hpp"

namespace lettercross::e2e {

// How long any single wait may take before the test fails. Generous: the
// program runs under the sanitizers, and CI machines may be busy.
constexpr std::chrono::seconds kWaitLimit{10};

constexpr int kRows = 25;
constexpr int kColumns = 80;

bool file_exists(const std::string& path);

// The bytes of the example puzzle shipped with the program.
std::string example_puzzle();

// Runs a command (no shell) and returns its standard output; fails the test
// when it cannot be run or exits with an error.
std::string run_command(const std::vector<std::string>& argv);
// Same, but returns whether it succeeded instead of failing.
bool try_command(const std::vector<std::string>& argv, std::string* output = nullptr);

// The live child processes of a process.
std::vector<int> child_processes(int pid);
// The state letter of a process as the system shows it ('T' when stopped).
char process_state(int pid);

// Joins lines with '\n', so that a failing comparison shows the screen.
std::string join_lines(const std::vector<std::string>& lines);

// A whole screen of 25 rows: the given rows, then empty ones, without their
// trailing spaces, which a screen does not show.
std::string whole_screen(std::vector<std::string> rows);

class ProgramTerminal {
 public:
  // The pane's shell starts in `work_folder`, where the puzzle files lie.
  explicit ProgramTerminal(const std::string& work_folder, int columns = kColumns, int rows = kRows);
  ~ProgramTerminal();
  ProgramTerminal(const ProgramTerminal&) = delete;
  ProgramTerminal& operator=(const ProgramTerminal&) = delete;

  // Starts the program from the shell, as a user does. `command` replaces
  // the program's path when given (for example to run it as another user);
  // it must end with the program, run by exec. `type_ahead` is typed in the
  // same breath as the command line, before the program runs.
  void start(const std::vector<std::string>& command = {}, const std::string& type_ahead = "");
  // Starts the program and waits until it asks for the file name.
  void start_at_prompt(const std::vector<std::string>& command = {});

  // The window takes a new size, as when the user drags its edge; the
  // program gets SIGWINCH.
  void resize(int columns, int rows);
  // The same, then waits until the program has drawn its screen again for
  // the new size (it has written to the terminal since).
  void resize_and_wait_for_repaint(int columns, int rows);

  // Types the text as it is (no key names).
  void type(const std::string& text);
  // Presses one key by its tmux name: Enter, Escape, BSpace, C-c, C-z ...
  void press(const std::string& key);

  // The rows as shown, without trailing spaces.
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

  // Waits until the shell prompts again, because the program has ended or
  // has been stopped, and returns the exit status the shell got.
  int wait_for_shell();
  // Whether the terminal settings the program left when it gave the shell
  // back are those it started with (echo, canonical input and the rest).
  bool terminal_settings_restored() const;
  const std::string& settings_before() const { return settings_before_; }
  const std::string& settings_after() const { return settings_after_; }
  // The screen with its attributes as escape sequences (tmux's
  // capture-pane -e): "\x1b[1m" where bold starts, and so on.
  std::string screen_with_attributes();
  // A flag or value tmux keeps for the pane, by its format name
  // ("alternate_on", "cursor_flag").
  std::string pane_flag(const std::string& name);
  // Whether the terminal shows its text cursor.
  bool cursor_visible();
  // Polls until the cursor is shown or hidden as asked.
  void wait_for_cursor(bool visible);
  // The process id of the running program (the shell's child).
  int program_pid();

 private:
  std::vector<std::string> tmux_command(std::vector<std::string> arguments) const;
  std::string capture(bool with_history);
  // The shell's live descendants: the program, while it runs.
  std::vector<int> program_pids() const;

  std::string socket_;
  std::string work_folder_;
  int columns_;
  int rows_;
  TempFolder control_;  // the shell's start file, its records, the tmux config
  int shell_pid_ = 0;
  int prompts_seen_ = 0;  // records of the shell taken so far
  std::string settings_before_;
  std::string settings_after_;
  std::string last_screen_;
};

}  // namespace lettercross::e2e
