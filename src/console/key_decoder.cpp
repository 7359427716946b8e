#include "console/key_decoder.hpp"

#include "console/terminal.hpp"

namespace lettercross {
namespace {

std::string scan_key(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

// Any sequence that names no key the program knows still is one key that
// matches nothing, rather than a burst of stray characters.
constexpr int kUnknownScan = 0;

int scan_for_final(int final_byte) {
  switch (final_byte) {
    case 'A': return 72;  // up
    case 'B': return 80;  // down
    case 'C': return 77;  // right
    case 'D': return kScanLeft;
    case 'H': return 71;  // home
    case 'F': return 79;  // end
    case 'P': return 59;  // F1 to F4
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    default: return kUnknownScan;
  }
}

int scan_for_number(int number) {
  switch (number) {
    case 1: case 7: return 71;   // home
    case 2: return 82;           // insert
    case 3: return 83;           // delete
    case 4: case 8: return 79;   // end
    case 5: return 73;           // page up
    case 6: return 81;           // page down
    case 11: case 12: case 13: case 14: case 15: return 59 + number - 11;  // F1-F5
    case 17: case 18: case 19: case 20: case 21: return 64 + number - 17;  // F6-F10
    case 23: return 133;         // F11
    case 24: return 134;         // F12
    default: return kUnknownScan;
  }
}

// ESC [ parameters final: parameters are digits and semicolons; the first
// number picks the key for "~" sequences, a letter final picks it otherwise.
std::string decode_csi(const NextByte& next) {
  int first_number = 0;
  bool in_first_number = true;
  for (int length = 0; length < 16; ++length) {
    const int byte = next();
    if (byte < 0) return scan_key(kUnknownScan);
    if (byte >= '0' && byte <= '9') {
      if (in_first_number && first_number < 1000) first_number = first_number * 10 + (byte - '0');
      continue;
    }
    if (byte == ';') {
      in_first_number = false;
      continue;
    }
    if (byte >= 0x40 && byte <= 0x7e) {
      return scan_key(byte == '~' ? scan_for_number(first_number) : scan_for_final(byte));
    }
    return scan_key(kUnknownScan);
  }
  return scan_key(kUnknownScan);
}

}  // namespace

std::string decode_key(int first, const NextByte& next, const PushBack& push_back) {
  if (first == 0x7f) return std::string(1, kBackspace);
  if (first == 0) return scan_key(3);  // the PC's Ctrl+2
  if (first != kEscape) return std::string(1, static_cast<char>(first));

  const int second = next();
  if (second == '[') return decode_csi(next);
  if (second == 'O') {
    const int final_byte = next();
    return scan_key(final_byte < 0 ? kUnknownScan : scan_for_final(final_byte));
  }
  // A lone Esc: whatever came after it is the next key.
  if (second >= 0) push_back(second);
  return std::string(1, kEscape);
}

}  // namespace lettercross
