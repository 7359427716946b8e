// Names and messages may hold control bytes (a file name can hold any);
// sent to a terminal as they are, they would move its cursor or worse.
#pragma once

#include <string>

namespace lettercross {

// The text with every control character (C0, DEL, C1) shown as '?'.
std::string printable(const std::string& text);

}  // namespace lettercross
