// Telling the characters of UTF-8 text apart, whatever the locale: names and
// puzzle lines are kept as the bytes they are, and only split into
// characters where characters are counted, erased or named.
#pragma once

#include <cstddef>
#include <string_view>

namespace lettercross {

struct Utf8Char {
  char32_t code_point;  // meaningful only when valid
  std::size_t length;   // bytes taken: the whole sequence, or 1 when not valid
  bool valid;
};

// The character at the start of a non-empty `text`: a well-formed UTF-8
// sequence (no overlong form, no surrogate, nothing above U+10FFFF), or a
// single byte that starts none.
Utf8Char next_utf8_char(std::string_view text);

// How many characters `text` holds, each byte that starts no well-formed
// sequence counted as one.
std::size_t utf8_char_count(std::string_view text);

}  // namespace lettercross
