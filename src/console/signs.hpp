// The signs the program writes beyond ASCII (≠ ≤ ≥ · and the marks ✓ ✗ of
// an equation that holds or fails), and the one decision, shared by every
// mode, of whether the user's terminal shows them: made from the user's
// locale, once it is loaded. Where it does not, each has an ASCII spelling.
#pragma once

#include <string>

namespace lettercross {

constexpr const char* kHoldsSign = "\u2713";  // ✓
constexpr const char* kFailsSign = "\u2717";  // ✗
constexpr const char* kHoldsAscii = "ok";
constexpr const char* kFailsAscii = "NO";

// Whether the character type of the user's locale (LC_ALL, LC_CTYPE, LANG)
// is UTF-8. Loads that locale for LC_CTYPE on the first call; later calls
// give the same answer.
bool locale_takes_utf8();

// Every sign above in its ASCII spelling: "≠" as "!=", "✓" as "ok" ...
std::string ascii_signs(std::string text);
// The text as the terminal can show it: as it is under UTF-8, ascii_signs
// otherwise.
std::string signs_for_locale(std::string text, bool utf8);

}  // namespace lettercross
