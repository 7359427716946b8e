// How text is drawn on a terminal. A character the locale can show (under a
// UTF-8 locale, any printable one) is drawn as itself, taking its width in
// columns; a control character or a byte that starts no UTF-8 character is
// drawn as "?", so no text from a file or the keyboard can move the
// terminal's cursor or start an escape sequence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettercross {

// One character as drawn: its bytes (with any zero-width marks that follow
// it) and the columns it takes, 1 or 2.
struct Glyph {
  std::string_view bytes;
  int width;
};

// The replacement for whatever cannot be shown.
constexpr std::string_view kUnshownCharacter = "?";

// Characters outside ASCII are shown as the user's locale (LC_CTYPE from
// the environment) says. Loading it maps a file of a third of a megabyte,
// a tenth of a whole run's time, and most runs never meet such a character:
// so it is loaded the first time one is measured, once this has been called.
void use_user_locale_when_needed();

std::vector<Glyph> glyphs_of(std::string_view text);
// Whether every byte is a printable ASCII character: then each byte is a
// glyph of one column, and nothing needs decoding.
bool is_printable_ascii(std::string_view text);
// The columns `text` takes when drawn.
int display_width(std::string_view text);
// The bytes a terminal is sent for `text`: every character in its drawn form.
std::string shown_form(std::string_view text);

}  // namespace lettercross
