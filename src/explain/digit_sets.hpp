// The digits a letter can still take, one bit per digit, and the sets of all
// ten letters: the state a person keeps in the margin while solving.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "puzzle/vocabulary.hpp"

namespace lettercross {

using DigitSet = std::uint16_t;
using Domains = std::array<DigitSet, kLetterCount>;

constexpr DigitSet kAllDigits = 0x3ff;

constexpr DigitSet digit_bit(int digit) { return static_cast<DigitSet>(1u << digit); }

// Counted by halves, quarters... in the register: the build targets no
// processor with a counting instruction, and a call per count is slow.
constexpr int digit_count(DigitSet set) {
  unsigned bits = set;
  bits -= (bits >> 1) & 0x5555u;
  bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
  bits = (bits + (bits >> 4)) & 0x0f0fu;
  return static_cast<int>((bits + (bits >> 8)) & 0x1fu);
}

// The smallest digit of a set that is not empty.
inline int lowest_digit(DigitSet set) { return __builtin_ctz(set); }

inline int highest_digit(DigitSet set) { return 31 - __builtin_clz(set); }

inline bool is_single(DigitSet set) { return set != 0 && (set & (set - 1)) == 0; }

// Every letter starts with all ten digits open.
inline Domains open_domains() {
  Domains domains;
  domains.fill(kAllDigits);
  return domains;
}

inline bool all_known(const Domains& domains) {
  for (const DigitSet set : domains) {
    if (!is_single(set)) return false;
  }
  return true;
}

// "2, 3, 5".
std::string digit_list(DigitSet set);

}  // namespace lettercross
