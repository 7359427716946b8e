/*
 * Cuts a puzzle's bytes into four fields and checks the characters in them. PuzzleBytes gives a
 * file and a text in memory the same peek and advance, so one set of field readers serves both.
 * read_field drops leading spaces and picks the quoted or the plain reader, and each of these also
 * takes the separator after its field. The remaining spaces and the letter case are left to
 * strip_spaces and normalize_lines, which callers run as separate steps.
 */
#include "puzzle/puzzle_reader.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "console/regular_file.hpp"
#include "console/utf8.hpp"
#include "files/files.hpp"
#include "puzzle/puzzle_rejection.hpp"

namespace lettercross {
namespace {

constexpr int kEnd = -1;
constexpr int kEndOfFileMark = 0x1a;
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';

// The byte-order mark some editors put at the start of a UTF-8 file.
constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

// The puzzle's bytes, one at a time: from a descriptor, read in blocks, or
// from text already in memory.
class PuzzleBytes {
 public:
  explicit PuzzleBytes(int fd) : fd_(fd), data_(block_.data()) { skip_byte_order_mark(); }
  explicit PuzzleBytes(std::string_view text) : data_(text.data()), length_(text.size()) {
    skip_byte_order_mark();
  }
  // data_ may point into this object's own block_, so a copy would read from the other object's
  // buffer.
  PuzzleBytes(const PuzzleBytes&) = delete;
  PuzzleBytes& operator=(const PuzzleBytes&) = delete;

  int peek() {
    if (position_ == length_) fill();
    // The cast keeps bytes in 0 to 255, so byte 0xff is not taken for kEnd, which is -1.
    return position_ == length_ ? kEnd : static_cast<unsigned char>(data_[position_]);
  }
  // Call it only after peek has returned a byte: once position_ is past length_, the equality test
  // in peek no longer sees the end.
  void advance() {
    ++position_;
    ++consumed_;
  }
  std::size_t consumed() const { return consumed_; }

 private:
  void fill() {
    if (fd_ < 0) return;  // text in memory has no more
    position_ = 0;
    length_ = 0;
    const ssize_t got = read_some(real_file_system(), fd_, block_.data(), block_.size());
    if (got < 0) fail_file(io_failure_code(errno), fault_location::kPuzzleRead);
    length_ = static_cast<std::size_t>(got);
  }

  void skip_byte_order_mark() {
    if (length_ == 0) fill();
    const std::string_view start(data_, length_);
    // Moves position_ but not consumed_, so the mark does not count towards the read limit.
    if (start.substr(0, 3) == kByteOrderMark) position_ = 3;
  }

  int fd_ = -1;
  std::array<char, 4096> block_{};
  const char* data_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  std::size_t consumed_ = 0;
};

void check_read_limit(const PuzzleBytes& bytes, int line, const std::string& field) {
  // consumed counts from the start of the puzzle, not of the field, so the four fields share one
  // limit. It also stops the reading of a line that never ends.
  if (bytes.consumed() > kPuzzleReadLimit) {
    throw PuzzleRejection{line, field, "is far too long for a puzzle line"};
  }
}

// A carriage return ends a line, with the line feed right after it if any;
// a line feed alone ends one too, as every Linux editor writes it.
bool is_line_end(int c) { return c == kCarriageReturn || c == kLineFeed; }

void consume_line_end(PuzzleBytes& bytes) {
  const int first = bytes.peek();
  bytes.advance();
  // Without this a CR LF pair would count as two line ends and give an empty field between them.
  if (first == kCarriageReturn && bytes.peek() == kLineFeed) bytes.advance();
}

std::string read_quoted_field(PuzzleBytes& bytes, int line) {
  std::string field;
  bytes.advance();  // the opening quote
  for (int c = bytes.peek(); c != kEnd && c != '"'; c = bytes.peek()) {
    field += static_cast<char>(c);
    bytes.advance();
    check_read_limit(bytes, line, field);
  }
  if (bytes.peek() == '"') bytes.advance();
  for (int c = bytes.peek(); c == ' ' || c == '\t'; c = bytes.peek()) {
    bytes.advance();
    check_read_limit(bytes, line, field);
  }
  // Anything else after the closing quote stays unread and begins the next field.
  if (bytes.peek() == ',') {
    bytes.advance();
  } else if (is_line_end(bytes.peek())) {
    consume_line_end(bytes);
  }
  return field;
}

std::string read_plain_field(PuzzleBytes& bytes, int line) {
  std::string field;
  for (int c = bytes.peek(); c != kEnd; c = bytes.peek()) {
    // A comma ends a field as a line end does, so "AB,CD" fills two of the four lines.
    if (c == ',') {
      bytes.advance();
      break;
    }
    if (is_line_end(c)) {
      consume_line_end(bytes);
      break;
    }
    if (c == kEndOfFileMark) break;  // left for the next field to meet
    if (c != '\t') field += static_cast<char>(c);
    bytes.advance();
    check_read_limit(bytes, line, field);
  }
  return field;
}

std::string read_field(PuzzleBytes& bytes, int line) {
  while (bytes.peek() == ' ') {
    bytes.advance();
    check_read_limit(bytes, line, "");
  }
  const int next = bytes.peek();
  // An empty line still gives an empty field; the failure is for a field that finds no bytes left
  // or meets the end-of-file mark.
  if (next == kEnd || next == kEndOfFileMark) fail_file(kReadPastEnd, fault_location::kPuzzlePastEnd);
  return next == '"' ? read_quoted_field(bytes, line) : read_plain_field(bytes, line);
}

bool is_valid_puzzle_char(char c) {
  return letter_index(c) >= 0 || is_operator_char(c) || c == '0' || c == ' ';
}

PuzzleLines read_fields(PuzzleBytes& bytes) {
  PuzzleLines lines;
  for (int k = 0; k < 4; ++k) lines.line[k] = read_field(bytes, k + 1);
  return lines;
}

}  // namespace

void check_puzzle_file_name(const std::string& file_name) {
  // Wildcards name no single file; they are refused before any lookup.
  if (file_name.empty() || file_name.find_first_of("*?") != std::string::npos) {
    fail_file(kBadFileName, fault_location::kPuzzleOpen);
  }
}

PuzzleLines read_puzzle_lines(const std::string& file_name) {
  check_puzzle_file_name(file_name);
  const int fd = open_regular_file(file_name, O_RDONLY, fault_location::kPuzzleOpen).fd;
  try {
    const PuzzleLines lines = read_puzzle_lines_from(fd);
    ::close(fd);
    return lines;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

// Leaves fd open for its owner. Blocks are read ahead, so the descriptor may stand beyond the
// fourth line afterwards.
PuzzleLines read_puzzle_lines_from(int fd) {
  PuzzleBytes bytes(fd);
  return read_fields(bytes);
}

PuzzleLines read_puzzle_text(std::string_view text) {
  PuzzleBytes bytes(text);
  return read_fields(bytes);
}

void strip_spaces(PuzzleLines& lines) {
  for (std::string& line : lines.line) {
    std::string kept;
    for (const char c : line) {
      if (c != ' ') kept += c;
    }
    line = kept;
  }
}

char normalize_char(char c, CharCheck& check) {
  char folded = c;
  if (c >= 'a' && c <= 'k') folded = static_cast<char>(c - 'a' + 'A');
  if (c == 'X') folded = 'x';
  if (!is_valid_puzzle_char(folded)) {
    check.message = kInvalidCharacterMessage;
    // Each refused character overwrites the one before, so the last one stays, in its folded form.
    check.offending = std::string(1, folded);
  }
  return folded;
}

void normalize_lines(PuzzleLines& lines, CharCheck& check) {
  for (std::string& line : lines.line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      line[i] = normalize_char(line[i], check);
      // A character of several bytes is named whole, as the user typed it;
      // its bytes stay as they are.
      const Utf8Char character = next_utf8_char(std::string_view(line).substr(i));
      // Going on by length - 1 lets the loop's ++i land on the next character: two bytes at 3 lead
      // to 5, so the second byte is not checked by itself.
      if (character.valid && character.length > 1) {
        check.offending = line.substr(i, character.length);
        i += character.length - 1;
      }
    }
  }
}

}  // namespace lettercross
