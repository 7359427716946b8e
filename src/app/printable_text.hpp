// Names and messages may hold control bytes (a file name can hold any);
// sent to a terminal as they are, they would move its cursor or worse, and
// invisible formatting characters would make them read as something else.
#pragma once

#include <string>

namespace lettercross {

// The text with every control character (C0, DEL, C1) and every invisible
// formatting character (bidirectional controls such as U+202E, zero-width
// characters, line separators) shown as '?'.
std::string printable(const std::string& text);

}  // namespace lettercross
