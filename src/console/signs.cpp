/*
 * Tells whether the locale's encoding is UTF-8, and replaces a fixed set of signs with ASCII
 * spellings for output that cannot take them; other characters pass through unchanged.
 */
#include "console/signs.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <utility>

namespace lettercross {

bool locale_takes_utf8() {
  // Worked out on the first call and kept, so a later change of locale goes unnoticed.
  static const bool utf8 = [] {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  }();
  return utf8;
}

std::string ascii_signs(std::string text) {
  static constexpr std::pair<const char*, const char*> kSigns[] = {
      {"\u2260", "!="}, {"\u2264", "<="}, {"\u2265", ">="}, {"\u00b7", "*"},
      {kHoldsSign, kHoldsAscii}, {kFailsSign, kFailsAscii}, {"\u2026", "..."}};
  for (const auto& [sign, ascii] : kSigns) {
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) {
      text.replace(at, std::strlen(sign), ascii);
      // The search resumes after the replacement, not inside it.
      at += std::strlen(ascii);
    }
  }
  return text;
}

std::string signs_for_locale(std::string text, bool utf8) { return utf8 ? text : ascii_signs(std::move(text)); }

}  // namespace lettercross
