#include "console/terminal_mode.hpp"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "console/break_request.hpp"
#include "console/escape_sequences.hpp"
#include "files/files.hpp"

namespace lettercross {
namespace {

termios g_original{};
termios g_raw{};
volatile std::sig_atomic_t g_raw_active = 0;
// The cursor's sequences go only to a terminal: output redirected to a file
// or a pipe holds plain text alone, even when the keys come from one.
volatile std::sig_atomic_t g_output_is_terminal = 0;
volatile std::sig_atomic_t g_resumed = 0;
volatile std::sig_atomic_t g_resized = 0;
// The full-screen game is on the alternate screen: every way out and every
// suspension leaves it, and a resumption enters it again.
volatile std::sig_atomic_t g_alternate_screen = 0;
// Nanoseconds spent stopped by Ctrl+Z, measured in the handler.
std::atomic<long long> g_stopped_nanoseconds{0};
static_assert(std::atomic<long long>::is_always_lock_free, "read and written in a signal handler");

long long monotonic_nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void write_sequence(const char* sequence) {
  // Only async-signal-safe calls here: this runs inside signal handlers too.
  write_all(real_file_system(), STDOUT_FILENO, std::string_view(sequence, std::strlen(sequence)));
}

// Sets the terminal's mode even when the program is not in the foreground
// job (a suspension under a wrapper script can leave it so): there SIGTTOU
// would stop it, and the single SIGCONT of the shell's fg would be spent.
void set_mode(int how, const termios& mode) {
  sigset_t stop_signal;
  sigset_t before;
  sigemptyset(&stop_signal);
  sigaddset(&stop_signal, SIGTTOU);
  sigprocmask(SIG_BLOCK, &stop_signal, &before);
  tcsetattr(STDIN_FILENO, how, &mode);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void leave_raw_mode_now(int how) {
  if (g_alternate_screen) write_sequence(kLeaveAlternateScreenSequence);
  if (!g_raw_active) return;
  if (g_output_is_terminal) write_sequence(kShowCursorSequence);
  set_mode(how, g_original);
}

void set_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal must wake a waiting poll()
  sigaction(signal_number, &action, nullptr);
}

void on_interrupt(int) { request_break(); }

// Only noted here; the terminal takes the new size at its next step.
void on_resize(int) { g_resized = 1; }

void on_terminate(int signal_number) {
  if (termination_signal() != 0) {
    // Asked twice: the program is stuck somewhere that does not look at the
    // request, so restore the terminal here and stop.
    const int saved = errno;
    leave_raw_mode_now(TCSANOW);
    errno = saved;
    _exit(128 + signal_number);
  }
  request_termination(signal_number);
}

void on_suspend(int) {
  const int saved = errno;
  leave_raw_mode_now(TCSADRAIN);
  set_handler(SIGTSTP, SIG_DFL);
  sigset_t suspend_only;
  sigemptyset(&suspend_only);
  sigaddset(&suspend_only, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend_only, nullptr);
  const long long stopped_at = monotonic_nanoseconds();
  raise(SIGTSTP);  // stops here until the shell's fg
  g_stopped_nanoseconds += monotonic_nanoseconds() - stopped_at;
  set_handler(SIGTSTP, on_suspend);
  if (g_alternate_screen) write_sequence(kEnterAlternateScreenSequence);
  if (g_raw_active) {
    set_mode(TCSADRAIN, g_raw);
    if (g_output_is_terminal) write_sequence(kHideCursorSequence);
  }
  g_resumed = 1;
  errno = saved;
}

}  // namespace

void enter_raw_mode() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_original) != 0) return;
  g_output_is_terminal = isatty(STDOUT_FILENO) ? 1 : 0;
  g_raw = g_original;
  g_raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  g_raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  g_raw.c_cflag |= CS8;
  g_raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  g_raw.c_cc[VMIN] = 0;
  g_raw.c_cc[VTIME] = 0;
  // TCSANOW keeps keys typed before the start: they wait like any type-ahead.
  if (tcsetattr(STDIN_FILENO, TCSANOW, &g_raw) == 0) g_raw_active = 1;
}

void restore_terminal_mode() {
  leave_raw_mode_now(TCSAFLUSH);
  g_raw_active = 0;
  g_alternate_screen = 0;
}

void note_alternate_screen(bool on) { g_alternate_screen = on ? 1 : 0; }

double seconds_stopped() { return static_cast<double>(g_stopped_nanoseconds.load()) / 1e9; }

void install_signal_handlers() {
  set_handler(SIGINT, on_interrupt);
  set_handler(SIGTERM, on_terminate);
  set_handler(SIGHUP, on_terminate);
  set_handler(SIGQUIT, on_terminate);
  set_handler(SIGTSTP, on_suspend);
  set_handler(SIGWINCH, on_resize);
  // A closed terminal or pipe must end in an orderly way, not by SIGPIPE.
  set_handler(SIGPIPE, SIG_IGN);
}

bool take_resumed_flag() {
  if (!g_resumed) return false;
  g_resumed = 0;
  return true;
}

bool take_resized_flag() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

}  // namespace lettercross
