// The terminal's input mode and the signals that must restore it. Raw input
// is entered once; every way out - ordinary end, Ctrl+C, SIGTERM, SIGHUP -
// and every Ctrl+Z puts the terminal back as it was, the shell's screen
// included when the game drew on the alternate screen.
#pragma once

namespace lettercross {

// Keys without echo and without waiting for Enter; Ctrl+C and Ctrl+Z keep
// their signals. Does nothing when standard input is not a terminal.
void enter_raw_mode();
// Back to the mode the program found, dropping keys typed but not read.
void restore_terminal_mode();
// Ctrl+C becomes a break request, SIGTERM/SIGHUP/SIGQUIT a termination
// request (a second one ends at once), Ctrl+Z suspends with the terminal
// restored, and a window resize (SIGWINCH) is noted.
void install_signal_handlers();
// True once after the program has been resumed from a suspension: the screen
// may have been written over and the cursor moved.
bool take_resumed_flag();
// True once after the window has changed size.
bool take_resized_flag();
// The terminal is on the alternate screen (it has been sent the sequence)
// or back on the shell's: a suspension and the end leave it, and `fg`
// enters it again.
void note_alternate_screen(bool on);
// The time the program has spent stopped by Ctrl+Z, in seconds.
double seconds_stopped();

}  // namespace lettercross
