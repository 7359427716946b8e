// Text attributes as the play screen uses them: a few flags (bold, reverse,
// underline) and one foreground colour, packed in a byte so a screen copy
// can keep one per cell. The plain style (0) is what every screen draws
// unless it asks for more, and sends nothing to a terminal.
#pragma once

#include <cstdint>

namespace lettercross {

class TextStyle {
 public:
  enum Flag : std::uint8_t { kBold = 1, kReverse = 2, kUnderline = 4 };
  enum Colour : std::uint8_t { kDefaultColour = 0, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan };

  constexpr TextStyle() = default;
  constexpr explicit TextStyle(unsigned flags, Colour colour = kDefaultColour)
      : code_(static_cast<std::uint8_t>((flags & 7u) | (static_cast<unsigned>(colour) << 4))) {}
  static constexpr TextStyle from_code(std::uint8_t code) {
    TextStyle style;
    style.code_ = code;
    return style;
  }

  constexpr std::uint8_t code() const { return code_; }
  constexpr unsigned flags() const { return code_ & 7u; }
  constexpr Colour colour() const { return static_cast<Colour>(code_ >> 4); }
  constexpr bool has(Flag flag) const { return (code_ & flag) != 0; }
  constexpr bool plain() const { return code_ == 0; }
  constexpr TextStyle without_colour() const { return TextStyle(flags()); }

  constexpr bool operator==(TextStyle other) const { return code_ == other.code_; }
  constexpr bool operator!=(TextStyle other) const { return code_ != other.code_; }

 private:
  std::uint8_t code_ = 0;
};

constexpr TextStyle kPlainStyle{};

// What a terminal can be asked to show, by the user's environment:
// NO_COLOR (https://no-color.org) set and not empty takes the colours away
// and keeps bold, reverse and underline; TERM=dumb (or no TERM) takes every
// attribute away. The screens keep every mark in their text as well, so
// nothing is told by an attribute alone.
enum class AttributeSupport { kNone, kNoColour, kFull };

AttributeSupport attribute_support(const char* term, const char* no_color);
// The style as a terminal of that support shows it.
TextStyle supported_style(TextStyle style, AttributeSupport support);

}  // namespace lettercross
