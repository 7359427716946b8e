// The standard PDF fonts the printed pages use, their widths, and how text
// in UTF-8 is written in them: WinAnsiEncoding for the text fonts, with the
// few mathematical signs the explanations use (≠ ≤ ≥) taken from Symbol.
// None of these fonts is embedded: every PDF reader has them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettercross {

enum class Font { kSans, kSansBold, kMono, kMonoBold };

// The PostScript name of the font ("Helvetica-Bold").
const char* font_name(Font font);

// A piece of text in one font's encoding: WinAnsiEncoding bytes, or Symbol
// bytes when `symbol` is set.
struct EncodedRun {
  bool symbol = false;
  std::string bytes;
};

// The text in runs of the font's encoding; a character that neither
// encoding has is written as '?'.
std::vector<EncodedRun> encode_text(std::string_view utf8);

// How wide the text is when set in `font` at `size` points.
double text_width(Font font, double size, std::string_view utf8);

// The text broken into lines no wider than `width` at spaces (a word wider
// than a line stands alone); each '\n' of the text starts a new line.
std::vector<std::string> wrap_text(Font font, double size, std::string_view utf8, double width);

}  // namespace lettercross
