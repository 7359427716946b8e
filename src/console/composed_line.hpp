// A line of the screen made of several texts and numbers, gathered in one
// buffer so that the screen can draw it with one put: the search writes
// hundreds of such lines, and one write per number was most of its cost.
// Each piece is still its own text to the screen's fit check, so the line
// wraps exactly as its pieces written one by one would.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace lettercross {

class ComposedLine {
 public:
  ComposedLine();

  // Starts a new line; the buffer is kept for the next.
  void clear() {
    length_ = 0;
    piece_count_ = 0;
    printable_ascii_ = true;
  }
  // A text the program itself holds, known to be printable ASCII.
  void add_ascii(std::string_view text) {
    std::memcpy(room_for(text.size()), text.data(), text.size());
    length_ += text.size();
    end_piece();
  }
  // A text from outside the program (a file name): any bytes.
  void add_text(std::string_view text);
  // A number as write_number writes it.
  void add_number(double value);
  // The same for a whole number, by integer code alone.
  void add_number(int value) {
    // Most are single digits: the search's loop values.
    if (value < 0 || value > 9) {
      add_whole_number(value);
      return;
    }
    char* const out = room_for(3);
    out[0] = ' ';
    out[1] = static_cast<char>('0' + value);
    out[2] = ' ';
    length_ += 3;
    end_piece();
  }
  // Every piece of `other`, each still its own piece here.
  void add_pieces(const ComposedLine& other);

  std::string_view text() const { return {text_.get(), length_}; }
  // Whether every piece is printable ASCII: then each byte is a column.
  bool printable_ascii() const { return printable_ascii_; }
  std::size_t piece_count() const { return piece_count_; }
  std::string_view piece(std::size_t index) const;

 private:
  // Makes room for `bytes` more; the buffer grows only for a long name.
  char* room_for(std::size_t bytes) {
    if (length_ + bytes > capacity_) grow(length_ + bytes);
    return text_.get() + length_;
  }
  void grow(std::size_t capacity);
  void end_piece() {
    if (piece_count_ == kMostPieces) too_many_pieces();
    piece_ends_[piece_count_++] = length_;
  }
  void add_whole_number(int value);
  [[noreturn]] static void too_many_pieces();

  static constexpr std::size_t kMostPieces = 16;
  // Room for the widest line the program composes, a long name aside.
  std::size_t capacity_ = 256;
  std::unique_ptr<char[]> text_;
  std::size_t length_ = 0;
  std::size_t piece_ends_[kMostPieces] = {};
  std::size_t piece_count_ = 0;
  bool printable_ascii_ = true;
};

}  // namespace lettercross
