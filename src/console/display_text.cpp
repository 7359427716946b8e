#include "console/display_text.hpp"

#include <clocale>
#include <cstdlib>
#include <cwchar>

#include "console/utf8.hpp"

namespace lettercross {
namespace {

bool g_user_locale_wanted = false;

// Columns for a well-formed character: 1 or 2 when it is drawn, 0 for a mark
// drawn over the one before it, -1 when it cannot be shown. Outside ASCII
// this follows the locale: the C locale shows none of it.
int columns_for(char32_t code_point) {
  if (code_point < 0x80) return code_point >= 0x20 && code_point < 0x7f ? 1 : -1;
  if (g_user_locale_wanted) {
    g_user_locale_wanted = false;
    std::setlocale(LC_CTYPE, "");
  }
  if (MB_CUR_MAX == 1) return -1;
  return ::wcwidth(static_cast<wchar_t>(code_point));
}

}  // namespace

void use_user_locale_when_needed() { g_user_locale_wanted = true; }

std::vector<Glyph> glyphs_of(std::string_view text) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  bool can_take_mark = false;  // the last glyph is a character drawn as itself
  for (std::size_t place = 0; place < text.size();) {
    const Utf8Char character = next_utf8_char(text.substr(place));
    const int columns = character.valid ? columns_for(character.code_point) : -1;
    if (columns == 0 && can_take_mark) {
      Glyph& last = glyphs.back();
      last.bytes = std::string_view(last.bytes.data(), last.bytes.size() + character.length);
    } else if (columns == 1 || columns == 2) {
      glyphs.push_back({text.substr(place, character.length), columns});
      can_take_mark = true;
    } else {
      // In the C locale each byte of a character is one "?", as it always was.
      const std::size_t marks = character.valid && columns < 0 && MB_CUR_MAX == 1 ? character.length : 1;
      for (std::size_t i = 0; i < marks; ++i) glyphs.push_back({kUnshownCharacter, 1});
      can_take_mark = false;
    }
    place += character.length;
  }
  return glyphs;
}

bool is_printable_ascii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

int display_width(std::string_view text) {
  if (is_printable_ascii(text)) return static_cast<int>(text.size());
  int width = 0;
  for (const Glyph& glyph : glyphs_of(text)) width += glyph.width;
  return width;
}

}  // namespace lettercross

namespace lettercross {

std::string shown_form(std::string_view text) {
  std::string shown;
  for (const Glyph& glyph : glyphs_of(text)) shown += glyph.bytes;
  return shown;
}

}  // namespace lettercross
