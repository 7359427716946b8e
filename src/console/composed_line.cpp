#include "console/composed_line.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "console/display_text.hpp"
#include "console/number_format.hpp"

namespace lettercross {

ComposedLine::ComposedLine() : text_(new char[capacity_]) {}

void ComposedLine::grow(std::size_t capacity) {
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

void ComposedLine::add_numbers(int value, std::size_t count) {
  if (count == 0) return;
  if (piece_count_ + count > kMostPieces) too_many_pieces();
  // Sign position, digits, trailing space: at most 12 bytes, the digits
  // written from the last one back.
  char number[12];
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::size_t size = 3;
  for (unsigned rest = magnitude / 10; rest != 0; rest /= 10) ++size;
  number[0] = value < 0 ? '-' : ' ';
  for (std::size_t i = size - 2; i > 0; --i) {
    number[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  number[size - 1] = ' ';
  // Each copy is the whole array, a fixed size that needs no call; the
  // bytes past the number are written over by the next one, or lie beyond
  // the line's end.
  char* out = room_for(size * (count - 1) + sizeof number);
  std::size_t length = length_;
  for (std::size_t copy = 0; copy < count; ++copy, out += size) {
    std::memcpy(out, number, sizeof number);
    length += size;
    piece_ends_[piece_count_ + copy] = length;
  }
  length_ = length;
  piece_count_ += count;
}

std::string_view ComposedLine::piece(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : piece_ends_[index - 1];
  return std::string_view(text_.get() + begin, piece_ends_[index] - begin);
}

}  // namespace lettercross
