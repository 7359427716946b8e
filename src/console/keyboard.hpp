// The keyboard's type-ahead buffer: keys typed while the program is busy
// wait here in order and are handed out one at a time.
#pragma once

#include <deque>
#include <string>

#include "console/terminal.hpp"

namespace lettercross {

class Keyboard {
 public:
  explicit Keyboard(Terminal& terminal);

  // The next waiting key, or "" when none is waiting. A break request ends
  // the program, and so does a closed input, since no key can ever come.
  std::string poll_key();
  // Repeats poll_key until a key comes.
  std::string wait_key();
  // The line input's read: waits a while for a key, acting on a break at
  // once; "" when none came, so the line can be drawn again after a resize.
  std::string read_line_key();
  // Drops `key` when it is the next key already waiting: a key script that
  // ends its lines with CR LF gives one Enter, not Enter and a stray key.
  void drop_if_next(const std::string& key);

 private:
  void take_waiting_input(int timeout_ms);

  Terminal& terminal_;
  std::deque<std::string> buffer_;
  int pushed_back_ = kNoByte;
  bool input_ended_ = false;
};

}  // namespace lettercross
