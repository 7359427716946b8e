// One line on the error stream that follows a long run of the generator:
// puzzles made, the rate and the time left, written over in place and taken
// away at the end. Short runs and runs whose error stream is no terminal
// never show it.
#pragma once

#include <ostream>
#include <string>

namespace lettercross {

// "made 120 of 5000 puzzles, 950 a second, 6 s left"
std::string progress_text(long made, long total, double elapsed_seconds);

class ProgressLine {
 public:
  // `enabled`: the stream is a terminal.
  ProgressLine(std::ostream& err, bool enabled, long total) : err_(err), enabled_(enabled), total_(total) {}

  // After each puzzle. Draws once the run has taken more than a second, and
  // then at most a few times a second.
  void update(long made, double elapsed_seconds);

  // Takes the line away, so other output (or the shell's prompt) starts on
  // a clean line.
  void clear();

 private:
  std::ostream& err_;
  bool enabled_;
  long total_;
  bool shown_ = false;
  double drawn_at_ = 0;
};

}  // namespace lettercross
