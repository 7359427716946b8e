// A file opened for appending - created when missing - that takes the same
// writes as the screen. Every write goes to the file at once, so a failure
// later on leaves everything before it in the file.
#pragma once

#include <string>
#include <string_view>

#include "console/text_sink.hpp"

namespace lettercross {

class AppendFile : public TextSink {
 public:
  // `location` numbers this step in a fatal error report: the open fails at
  // location, a write at location + 1, the close at location + 2.
  AppendFile(const std::string& path, int location);
  ~AppendFile() override;
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  void write_text(std::string_view text) override;
  // Carriage return and line feed, as every line of the puzzle file ends.
  void write_line_end() override;
  // Closes now, so that a failing close is reported too.
  void close();

 private:
  int fd_ = -1;
  int location_;
};

// Writes all of `data` to `fd`, retrying after signals; a write that takes
// fewer bytes and then nothing more means the disk is full.
void write_all_or_fail(int fd, std::string_view data, int location);

}  // namespace lettercross
