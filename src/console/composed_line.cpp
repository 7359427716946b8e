/*
 * Gathers pieces in one character buffer and records where each ends, so the line can be read
 * whole or piece by piece. Each append gets its room first, then writes and advances length_.
 * Growing replaces the buffer, so views taken earlier from text() or piece() are then stale.
 */
#include "console/composed_line.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "console/display_text.hpp"
#include "console/number_format.hpp"

namespace lettercross {

ComposedLine::ComposedLine() : text_(new char[capacity_]) {}

void ComposedLine::grow(std::size_t capacity) {
  // At least doubles: 256 becomes 512, or the requested size if that is larger.
  capacity_ = std::max(capacity_ * 2, capacity);
  std::unique_ptr<char[]> larger(new char[capacity_]);
  std::memcpy(larger.get(), text_.get(), length_);
  text_ = std::move(larger);
}

void ComposedLine::too_many_pieces() { throw std::length_error("a composed line of too many pieces"); }

void ComposedLine::add_text(std::string_view text) {
  if (!is_printable_ascii(text)) printable_ascii_ = false;
  add_ascii(text);
}

void ComposedLine::add_number(double value) { add_ascii(format_number(value)); }

void ComposedLine::add_whole_number(int value) {
  // Sign position, digits, trailing space: at most 12 bytes, written in
  // place, the digits from the last one back.
  char* const out = room_for(12);
  // Negated as unsigned, because negating the lowest int would overflow.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::size_t digits = 1;
  for (unsigned rest = magnitude / 10; rest != 0; rest /= 10) ++digits;
  out[0] = value < 0 ? '-' : ' ';
  for (std::size_t i = digits; i > 0; --i) {
    out[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  out[digits + 1] = ' ';
  length_ += digits + 2;
  end_piece();
}

void ComposedLine::add_pieces(const ComposedLine& other) {
  if (piece_count_ + other.piece_count_ > kMostPieces) too_many_pieces();
  std::memcpy(room_for(other.length_), other.text_.get(), other.length_);
  for (std::size_t index = 0; index < other.piece_count_; ++index) {
    // length_ must still be the old length here: after three single digits (9 bytes), a first
    // piece ending at 4 in `other` ends at 13.
    piece_ends_[piece_count_ + index] = length_ + other.piece_ends_[index];
  }
  length_ += other.length_;
  piece_count_ += other.piece_count_;
  if (!other.printable_ascii_) printable_ascii_ = false;
}

std::string_view ComposedLine::piece(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : piece_ends_[index - 1];
  return std::string_view(text_.get() + begin, piece_ends_[index] - begin);
}

}  // namespace lettercross
