#include "console/keyboard.hpp"

#include "console/break_request.hpp"
#include "console/key_decoder.hpp"
#include "console/program_end.hpp"

namespace lettercross {
namespace {
// Long enough for the rest of an escape sequence to arrive over a slow line,
// short enough that a lone Esc feels immediate.
constexpr int kSequenceWaitMs = 30;
// An idle poll sleeps this long on the input, so polling loops do not spin.
constexpr int kIdleWaitMs = 20;
// Bounds the buffer when input pours in faster than it is used.
constexpr std::size_t kTypeAheadLimit = 1024;
}  // namespace

Keyboard::Keyboard(Terminal& terminal) : terminal_(terminal) {}

void Keyboard::take_waiting_input(int timeout_ms) {
  int wait = timeout_ms;
  while (!input_ended_ && buffer_.size() < kTypeAheadLimit) {
    int byte = pushed_back_;
    pushed_back_ = kNoByte;
    if (byte == kNoByte) byte = terminal_.read_byte(wait);
    if (byte == kNoByte) return;
    if (byte == kEndOfInput) {
      input_ended_ = true;
      return;
    }
    wait = 0;
    buffer_.push_back(decode_key(
        byte,
        [this] {
          const int next = terminal_.read_byte(kSequenceWaitMs);
          if (next == kEndOfInput) input_ended_ = true;
          return next < 0 ? kNoByte : next;
        },
        [this](int pushed) { pushed_back_ = pushed; }));
  }
}

std::string Keyboard::poll_key() {
  obey_termination_request();
  // A break ends the program here whether or not a key waits: a screen
  // that waits for a key must not seem to hang after Ctrl+C.
  if (break_requested()) end_on_request();
  take_waiting_input(0);
  if (!buffer_.empty()) {
    std::string key = buffer_.front();
    buffer_.pop_front();
    return key;
  }
  if (input_ended_ && pushed_back_ == kNoByte) end_on_request();
  take_waiting_input(kIdleWaitMs);
  return "";
}

std::string Keyboard::wait_key() {
  for (;;) {
    std::string key = poll_key();
    if (!key.empty()) return key;
  }
}

std::string Keyboard::read_line_key() {
  obey_termination_request();
  if (break_requested()) end_on_request();
  take_waiting_input(0);
  if (buffer_.empty()) {
    if (input_ended_ && pushed_back_ == kNoByte) end_on_request();
    // A signal (a resize, Ctrl+C) cuts the wait short.
    take_waiting_input(kIdleWaitMs * 5);
    if (buffer_.empty()) return "";
  }
  std::string key = buffer_.front();
  buffer_.pop_front();
  return key;
}

void Keyboard::drop_if_next(const std::string& key) {
  take_waiting_input(0);
  if (!buffer_.empty() && buffer_.front() == key) buffer_.pop_front();
}

}  // namespace lettercross
