/*
 * Decodes UTF-8 a character at a time; a malformed byte is passed over alone, so a scan always
 * moves on.
 */
#include "console/utf8.hpp"

namespace lettercross {
namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

Utf8Char next_utf8_char(std::string_view text) {
  // Read without a size check: an empty text must not get here.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code_point = 0;
  // The second byte's range rules out overlong forms, surrogates and code
  // points past U+10FFFF.
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xbf;
  // 0xc0 and 0xc1 are left out because they could only start overlong forms.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code_point = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code_point = lead & 0x0f;
    if (lead == 0xe0) second_low = 0xa0;
    if (lead == 0xed) second_high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code_point = lead & 0x07;
    if (lead == 0xf0) second_low = 0x90;
    if (lead == 0xf4) second_high = 0x8f;
  } else {
    return {0, 1, false};
  }
  // Must come before text[1] is read, as the sequence may be cut short.
  if (text.size() < length) return {0, 1, false};
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < second_low || second > second_high) return {0, 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_continuation(byte)) return {0, 1, false};
    // Six bits a byte: for ≠ (e2 89 a0), 0x2 becomes 0x89, then 0x2260.
    code_point = (code_point << 6) | (byte & 0x3f);
  }
  return {code_point, length, true};
}

std::size_t utf8_char_count(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    // The length is at least 1, so the loop ends.
    text.remove_prefix(next_utf8_char(text).length);
    ++count;
  }
  return count;
}

}  // namespace lettercross
