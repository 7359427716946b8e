// Turns the bytes a terminal sends into keys as the program compares them:
// a key with a character code is that one character; a function or cursor
// key, which a terminal sends as an escape sequence, becomes two characters,
// NUL and the key's PC scan code. All decoding of sequences is here.
#pragma once

#include <functional>
#include <string>

namespace lettercross {

// Scan codes the program itself looks at.
constexpr char kScanLeft = 75;

// The key the line input and the dialogue know as Backspace.
constexpr char kBackspace = 8;
constexpr char kEscape = 27;

// Reads the next byte of a sequence, waiting briefly; kNoByte when none came.
using NextByte = std::function<int()>;
// Sets aside a byte read too far (it begins the next key).
using PushBack = std::function<void(int)>;

// Decodes one key that begins with `first`.
std::string decode_key(int first, const NextByte& next, const PushBack& push_back);

}  // namespace lettercross
