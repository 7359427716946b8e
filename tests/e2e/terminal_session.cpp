#include "e2e/terminal_session.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace lettercross::e2e {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// The shell's start file: a fixed prompt, no history file, and before every
// prompt a record of the exit status of the last command (the program) and
// of the terminal settings it left, numbered by prompt. The program runs as
// the shell's own job, as when a user starts it, so Ctrl+Z and fg reach it
// directly. The status file appears last, in one step.
std::string shell_start_file(const std::string& control_folder) {
  return "PS1='$ '\n"
         "HISTFILE=/dev/null\n"
         "lettercross_control='" + control_folder + "'\n"
         "lettercross_prompts=0\n"
         "lettercross_record() {\n"
         "  local status=$?\n"
         "  stty -g > \"$lettercross_control/tty.$lettercross_prompts\"\n"
         "  echo \"$status\" > \"$lettercross_control/status.new\"\n"
         "  mv \"$lettercross_control/status.new\" \"$lettercross_control/status.$lettercross_prompts\"\n"
         "  lettercross_prompts=$((lettercross_prompts + 1))\n"
         "}\n"
         "PROMPT_COMMAND=lettercross_record\n";
}

// No status line, so the pane is the whole 80x25 window; history enough to
// keep every line of a whole search.
constexpr const char* kTmuxConfig =
    "set -g status off\n"
    "set -g history-limit 50000\n"
    "set -g default-size 80x25\n";

std::string unique_socket_name() {
  static std::atomic<int> counter{0};
  return "lettercross-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A wait that cannot succeed ends the test: what follows would only add
// confusing failures. The exception unwinds through the terminal's
// destructor, which stops the tmux server and the program in it.
[[noreturn]] void give_up(const std::string& message) {
  ADD_FAILURE() << message;
  throw std::runtime_error("gave up waiting (see the failure above)");
}

std::string shell_quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string trim_trailing_empty_rows(std::string screen) {
  while (!screen.empty() && screen.back() == '\n') screen.pop_back();
  return screen;
}

}  // namespace

bool file_exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::string example_puzzle() { return read_file(std::string(LETTERCROSS_EXAMPLES) + "/somtest.txt"); }

bool try_command(const std::vector<std::string>& argv, std::string* output) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    // A test run from inside a tmux session must still get its own server.
    ::unsetenv("TMUX");
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (output != nullptr) *output = text;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string run_command(const std::vector<std::string>& argv) {
  std::string output;
  if (!try_command(argv, &output)) {
    std::string line;
    for (const std::string& arg : argv) line += arg + " ";
    give_up("command failed: " + line + "\n" + output);
  }
  return output;
}

namespace {

// The state and parent fields of /proc/<pid>/stat: "pid (comm) state ppid
// ..."; comm may hold spaces and parentheses, so they are read after the
// last ')'.
bool read_process_stat(const std::string& pid, std::string& state, std::string& parent) {
  std::ifstream stat_file("/proc/" + pid + "/stat");
  std::string stat_line;
  if (!std::getline(stat_file, stat_line)) return false;
  std::istringstream rest(stat_line.substr(stat_line.rfind(')') + 1));
  return static_cast<bool>(rest >> state >> parent);
}

}  // namespace

std::vector<int> child_processes(int pid) {
  std::vector<int> children;
  const std::string wanted = std::to_string(pid);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string state;
    std::string parent;
    if (read_process_stat(name, state, parent) && parent == wanted && state != "Z") {
      children.push_back(std::atoi(name.c_str()));
    }
  }
  return children;
}

char process_state(int pid) {
  std::string state;
  std::string parent;
  return read_process_stat(std::to_string(pid), state, parent) ? state[0] : '?';
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string whole_screen(std::vector<std::string> rows) {
  rows.resize(kRows);
  for (std::string& row : rows) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
  }
  return join_lines(rows);
}

ProgramTerminal::ProgramTerminal(const std::string& work_folder, int columns, int rows)
    : socket_(unique_socket_name()), work_folder_(work_folder), columns_(columns), rows_(rows) {
  write_file(control_.file("shell.rc"), shell_start_file(control_.path()));
  write_file(control_.file("tmux.conf"), kTmuxConfig);
  // An interactive shell with job control, as a user has it, but with no
  // start files of the machine's own.
  run_command({"tmux", "-L", socket_, "-f", control_.file("tmux.conf"), "new-session", "-d", "-x",
               std::to_string(columns_), "-y", std::to_string(rows_), "-c", work_folder_,
               "exec bash --noprofile --rcfile '" + control_.file("shell.rc") + "' -i"});
  try {
    const std::string size =
        run_command(tmux_command({"display-message", "-p", "#{pane_width}x#{pane_height}"}));
    const std::string wanted = std::to_string(columns_) + "x" + std::to_string(rows_);
    if (size != wanted + "\n") ADD_FAILURE() << "the pane is " << size << ", not " << wanted;
    shell_pid_ = std::atoi(run_command(tmux_command({"display-message", "-p", "#{pane_pid}"})).c_str());
    wait_for_shell();
  } catch (...) {
    // No destructor runs for a half-made terminal; its server must go too.
    try_command(tmux_command({"kill-server"}));
    throw;
  }
}

ProgramTerminal::~ProgramTerminal() {
  // A program still running when a test ends early is killed outright: on a
  // hang-up it would run its orderly end, and in the sanitizer build the
  // leak check at that end can hang for good when the terminal's hang-up
  // sends SIGCONT into it, leaving a process that spins for ever.
  for (const int pid : program_pids()) ::kill(pid, SIGKILL);
  try_command(tmux_command({"kill-server"}));
}

std::vector<std::string> ProgramTerminal::tmux_command(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-L", socket_});
  return arguments;
}

void ProgramTerminal::start(const std::vector<std::string>& command, const std::string& type_ahead) {
  settings_before_ = settings_after_;
  std::string line;
  for (const std::string& part : command.empty() ? std::vector<std::string>{LETTERCROSS_BINARY} : command) {
    line += (line.empty() ? "" : " ") + shell_quoted(part);
  }
  if (!type_ahead.empty()) {
    type(line + "\r" + type_ahead);
    return;
  }
  type(line);
  press("Enter");
}

void ProgramTerminal::start_at_prompt(const std::vector<std::string>& command) {
  start(command);
  // Nothing is typed until the program asks: keys typed ahead of its start
  // are a case of their own, tested apart.
  wait_for("filename with extention (.txt)?");
}

void ProgramTerminal::resize(int columns, int rows) {
  run_command(tmux_command({"resize-window", "-t", "0", "-x", std::to_string(columns), "-y", std::to_string(rows)}));
  columns_ = columns;
  rows_ = rows;
}

void ProgramTerminal::type(const std::string& text) {
  run_command(tmux_command({"send-keys", "-t", "0", "-l", text}));
}

void ProgramTerminal::press(const std::string& key) { run_command(tmux_command({"send-keys", "-t", "0", key})); }

std::string ProgramTerminal::capture(bool with_history) {
  // Trailing spaces are dropped, as they are invisible: a screen is compared
  // as the user sees it. Files are compared byte for byte elsewhere.
  std::vector<std::string> arguments = {"capture-pane", "-p", "-t", "0"};
  if (with_history) arguments.insert(arguments.end(), {"-S", "-"});
  return run_command(tmux_command(arguments));
}

std::vector<std::string> ProgramTerminal::rows() {
  std::vector<std::string> lines = split_lines(capture(false));
  lines.resize(static_cast<std::size_t>(rows_));
  return lines;
}

std::string ProgramTerminal::screen() {
  last_screen_ = join_lines(rows());
  return last_screen_;
}

std::vector<std::string> ProgramTerminal::history() {
  std::vector<std::string> lines = split_lines(capture(true));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void ProgramTerminal::wait_until(const std::function<bool(const std::string&)>& ready,
                                 const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  for (;;) {
    if (ready(screen())) return;
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  give_up("waited " + std::to_string(kWaitLimit.count()) + " s for " + what +
          "; the screen shows:\n" + trim_trailing_empty_rows(last_screen_));
}

void ProgramTerminal::wait_for(const std::string& text) {
  wait_until([&text](const std::string& screen) { return screen.find(text) != std::string::npos; },
             "\"" + text + "\"");
}

void ProgramTerminal::wait_for_row(int row, const std::string& text) {
  wait_until(
      [&](const std::string& screen) {
        const std::vector<std::string> lines = split_lines(screen);
        return static_cast<int>(lines.size()) >= row && lines[row - 1] == text;
      },
      "row " + std::to_string(row) + " to read \"" + text + "\"");
}

int ProgramTerminal::wait_for_shell() {
  const std::string number = std::to_string(prompts_seen_);
  const std::string status_file = control_.file("status." + number);
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (!file_exists(status_file)) {
    if (std::chrono::steady_clock::now() > deadline) {
      give_up("the shell did not prompt again within " + std::to_string(kWaitLimit.count()) +
              " s; the screen shows:\n" + trim_trailing_empty_rows(screen()));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  ++prompts_seen_;
  settings_after_ = read_file(control_.file("tty." + number));
  // The record is made just before the prompt is written; wait for the
  // prompt too, so that a screen compared afterwards is complete.
  wait_until(
      [](const std::string& screen) {
        for (const std::string& line : split_lines(screen)) {
          if (line == "$") return true;
        }
        return false;
      },
      "the shell prompt");
  return std::atoi(read_file(status_file).c_str());
}

bool ProgramTerminal::terminal_settings_restored() const {
  return !settings_before_.empty() && settings_before_ == settings_after_;
}

std::string ProgramTerminal::screen_with_attributes() {
  return run_command(tmux_command({"capture-pane", "-p", "-e", "-t", "0"}));
}

std::string ProgramTerminal::pane_flag(const std::string& name) {
  std::string value = run_command(tmux_command({"display-message", "-p", "-t", "0", "#{" + name + "}"}));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool ProgramTerminal::cursor_visible() {
  return run_command(tmux_command({"display-message", "-p", "-t", "0", "#{cursor_flag}"})) == "1\n";
}

void ProgramTerminal::wait_for_cursor(bool visible) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (cursor_visible() != visible) {
    if (std::chrono::steady_clock::now() > deadline) {
      give_up(std::string("the cursor was not ") + (visible ? "shown" : "hidden") + " within " +
              std::to_string(kWaitLimit.count()) + " s; the screen shows:\n" +
              trim_trailing_empty_rows(screen()));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

namespace {

// The bytes a process has written so far, to any file or terminal.
long bytes_written(int pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string field;
  long value = 0;
  while (io >> field >> value) {
    if (field == "wchar:") return value;
  }
  return -1;
}

}  // namespace

void ProgramTerminal::resize_and_wait_for_repaint(int columns, int rows) {
  const int pid = program_pid();
  const long before = bytes_written(pid);
  resize(columns, rows);
  wait_until([&](const std::string&) { return bytes_written(pid) > before; },
             "the program to draw its screen again after the resize");
}

int ProgramTerminal::program_pid() {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  for (;;) {
    if (const std::vector<int> children = child_processes(shell_pid_); !children.empty()) {
      return children.front();
    }
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  give_up("found no running program under the shell");
}

std::vector<int> ProgramTerminal::program_pids() const {
  std::vector<int> descendants;
  if (shell_pid_ <= 0) return descendants;
  std::vector<int> parents = {shell_pid_};
  while (!parents.empty()) {
    const std::vector<int> children = child_processes(parents.back());
    parents.pop_back();
    descendants.insert(descendants.end(), children.begin(), children.end());
    parents.insert(parents.end(), children.begin(), children.end());
  }
  return descendants;
}

}  // namespace lettercross::e2e
