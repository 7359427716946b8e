// The keyboard line input: a prompt, one edited line, its first field.
#pragma once

#include <string>
#include <string_view>

#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace lettercross {

constexpr std::size_t kLineInputLimit = 255;

// Writes the prompt with "? ", lets the user type and edit one line (echoed,
// Backspace and Left erase a character, Esc erases all, Enter ends; at most
// 255 characters, a UTF-8 character counted as one) and returns its first
// field.
std::string read_field_line(Screen& screen, Keyboard& keyboard, std::string_view prompt);

// The first field of a typed line: leading blanks skipped; a value in double
// quotes runs to the next quote (commas kept); otherwise up to the first
// comma, trailing spaces kept.
std::string first_field(std::string_view line);

}  // namespace lettercross
