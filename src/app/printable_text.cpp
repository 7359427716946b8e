#include "app/printable_text.hpp"

#include "console/utf8.hpp"

namespace lettercross {
namespace {

// C0 controls, DEL, and the C1 controls both as UTF-8 (U+0080 to U+009F,
// where U+009B starts a control sequence) and as bare bytes, which a
// terminal with 8-bit controls obeys just the same.
bool is_control(const Utf8Char& c, unsigned char first_byte) {
  if (!c.valid) return first_byte >= 0x80 && first_byte <= 0x9f;
  return c.code_point < 0x20 || (c.code_point >= 0x7f && c.code_point <= 0x9f);
}

// Characters that show nothing themselves but change how the text around
// them shows: the bidirectional controls (U+202E turns the rest of a line
// around, so a name can read as another), zero-width characters, line and
// paragraph separators, and the other invisible formatting characters.
bool is_invisible_format(const Utf8Char& c) {
  if (!c.valid) return false;
  const auto code = c.code_point;
  return code == 0xad || code == 0x61c || code == 0x180e || (code >= 0x200b && code <= 0x200f) ||
         (code >= 0x2028 && code <= 0x202e) || (code >= 0x2060 && code <= 0x206f) || code == 0xfeff ||
         (code >= 0xfff9 && code <= 0xfffb);
}

}  // namespace

std::string printable(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = next_utf8_char(std::string_view(text).substr(at));
    if (is_control(c, static_cast<unsigned char>(text[at])) || is_invisible_format(c)) {
      shown += '?';
    } else {
      shown.append(text, at, c.length);
    }
    at += c.length;
  }
  return shown;
}

}  // namespace lettercross
