#include "console/composed_line.hpp"

#include <stdexcept>

#include "console/display_text.hpp"
#include "console/number_format.hpp"

namespace lettercross {

// Room for the widest line the program composes, a long file name aside.
ComposedLine::ComposedLine() { text_.reserve(256); }

void ComposedLine::clear() {
  text_.clear();
  piece_count_ = 0;
  printable_ascii_ = true;
}

void ComposedLine::end_piece() {
  if (piece_count_ == kMostPieces) throw std::length_error("a composed line of too many pieces");
  piece_ends_[piece_count_++] = text_.size();
}

void ComposedLine::add_ascii(std::string_view text) {
  text_.append(text);
  end_piece();
}

void ComposedLine::add_text(std::string_view text) {
  if (!is_printable_ascii(text)) printable_ascii_ = false;
  text_.append(text);
  end_piece();
}

void ComposedLine::add_number(double value) {
  append_number(text_, value);
  end_piece();
}

std::string_view ComposedLine::piece(std::size_t index) const {
  const std::size_t begin = index == 0 ? 0 : piece_ends_[index - 1];
  return std::string_view(text_).substr(begin, piece_ends_[index] - begin);
}

}  // namespace lettercross
