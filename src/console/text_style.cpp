/*
 * Works out from two environment values which attributes a terminal gets, then cuts a style down
 * to them.
 */
#include "console/text_style.hpp"

#include <cstring>

namespace lettercross {

AttributeSupport attribute_support(const char* term, const char* no_color) {
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return AttributeSupport::kNone;
  // Tested after TERM, so TERM=dumb gives kNone even when NO_COLOR is set.
  if (no_color != nullptr && *no_color != '\0') return AttributeSupport::kNoColour;
  return AttributeSupport::kFull;
}

TextStyle supported_style(TextStyle style, AttributeSupport support) {
  switch (support) {
    case AttributeSupport::kNone: return kPlainStyle;
    case AttributeSupport::kNoColour: return style.without_colour();
    case AttributeSupport::kFull: break;
  }
  return style;
}

}  // namespace lettercross
