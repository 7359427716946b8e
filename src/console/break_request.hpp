// Ctrl+C asks the program to stop; the request is only acted on at a few
// fixed points (screen writes, key reads), so it is a flag set from the
// signal handler and read by the console. A termination signal (SIGTERM,
// SIGHUP) is a stronger request that every wait and write obeys at once.
#pragma once

namespace lettercross {

void request_break();
bool break_requested();
void clear_break_request();

void request_termination(int signal_number);
// The signal that asked the program to terminate, or 0.
int termination_signal();
void clear_termination_request();

}  // namespace lettercross
