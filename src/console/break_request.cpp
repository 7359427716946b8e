#include "console/break_request.hpp"

#include <csignal>

namespace lettercross {
namespace {
// Written from signal handlers, so only sig_atomic_t will do.
volatile std::sig_atomic_t g_break = 0;
volatile std::sig_atomic_t g_termination = 0;
}  // namespace

void request_break() { g_break = 1; }
bool break_requested() { return g_break != 0; }
void clear_break_request() { g_break = 0; }

void request_termination(int signal_number) { g_termination = signal_number; }
int termination_signal() { return g_termination; }
void clear_termination_request() { g_termination = 0; }

}  // namespace lettercross
