#include "app/checked_output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "files/files.hpp"

namespace lettercross {

CheckedOutputBuffer::CheckedOutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

CheckedOutputBuffer::~CheckedOutputBuffer() { send(); }

bool CheckedOutputBuffer::send() {
  if (error_ == 0) error_ = write_all(real_file_system(), fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
  // Whatever could not be written is dropped: the first failure is what
  // gets reported, and later writes are not tried.
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

CheckedOutputBuffer::int_type CheckedOutputBuffer::overflow(int_type c) {
  if (!send()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CheckedOutputBuffer::sync() { return send() ? 0 : -1; }

namespace {

// A stream with its buffer, which outlives it and sends what is left when
// the program ends.
struct CheckedStream {
  // A stream given `flushed_first` writes each output at once, once that
  // stream's output has gone out before it.
  explicit CheckedStream(int fd, std::ostream* flushed_first = nullptr) : buffer(fd), stream(&buffer) {
    if (flushed_first == nullptr) return;
    stream.setf(std::ios::unitbuf);
    stream.tie(flushed_first);
  }
  CheckedOutputBuffer buffer;
  std::ostream stream;
};

}  // namespace

std::ostream& standard_output() {
  static CheckedStream output(STDOUT_FILENO);
  return output.stream;
}

std::ostream& standard_error() {
  static CheckedStream error(STDERR_FILENO, &standard_output());
  return error.stream;
}

std::string lost_output_reason(int error) {
  if (error == 0) return "";
  if (error == EPIPE) return "-";
  return std::strerror(error);
}

std::string lost_output_reason(std::ostream& out) {
  out.flush();
  const auto* checked = dynamic_cast<const CheckedOutputBuffer*>(out.rdbuf());
  return lost_output_reason(checked != nullptr ? checked->error() : (out.fail() ? EIO : 0));
}

}  // namespace lettercross
