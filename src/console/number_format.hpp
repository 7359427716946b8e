// How numbers look wherever the program writes them, on screen or in a file.
#pragma once

#include <string>

namespace lettercross {

// A sign position (space or "-"), the digits, one trailing space: 5 -> " 5 ".
std::string format_number(double value);
// The sign position and the digits only, as the fatal error report wants them.
std::string format_number_bare(double value);
// Floor: 125.4 -> 125, -0.5 -> -1.
double whole_part(double value);

}  // namespace lettercross
