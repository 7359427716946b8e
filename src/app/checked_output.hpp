// Standard output through a buffer that remembers why a write failed, so a
// lost output (a full disk, a size limit) is reported instead of passing as
// success.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace lettercross {

class CheckedOutputBuffer : public std::streambuf {
 public:
  explicit CheckedOutputBuffer(int fd);
  ~CheckedOutputBuffer() override;
  CheckedOutputBuffer(const CheckedOutputBuffer&) = delete;
  CheckedOutputBuffer& operator=(const CheckedOutputBuffer&) = delete;

  // The errno of the first failed write, or 0.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool send();

  int fd_;
  char buffer_[16 * 1024];
  int error_ = 0;
};

// The program's standard output, through a CheckedOutputBuffer, and its
// standard error, written at once after standard output has been flushed.
// Each is made the first time it is asked for: only the modes that print
// make them, as the first stream of a run sets up the C++ locale, which
// would cost the dialogue (drawn through its terminal) a fifth of its time.
std::ostream& standard_output();
std::ostream& standard_error();

// Flushes `out` and says why its output was lost: "" when all of it was
// written, "-" when a closed pipe took it (a reader that stopped reading,
// which is no error), else the system's words for the failure.
std::string lost_output_reason(std::ostream& out);
// The same for the errno of a failed write (0 when none failed).
std::string lost_output_reason(int error);

}  // namespace lettercross
