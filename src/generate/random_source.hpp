// The generator's random choices, the same on every machine for one seed:
// std::mt19937_64's sequence is fixed by the standard, while its
// distributions and std::shuffle may differ from one library to the next, so
// every mapping to a range or an order here is the program's own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

namespace lettercross {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to bound - 1; bound is at least 1. The high half
  // of draw x bound, with the few draws that would favour some values
  // drawn again (Lemire's method): no division but for those.
  std::uint64_t below(std::uint64_t bound) {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    multiply_wide(engine_(), bound, high, low);
    if (low < bound) {
      const std::uint64_t skipped = (0 - bound) % bound;
      while (low < skipped) multiply_wide(engine_(), bound, high, low);
    }
    return high;
  }

  // A whole number from low to high, both included; low <= high.
  int between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
  }

  // Fisher-Yates, from the last place down.
  template <class T, std::size_t N>
  void shuffle(std::array<T, N>& items) {
    for (std::size_t i = N; i > 1; --i) {
      std::swap(items[i - 1], items[below(i)]);
    }
  }

 private:
  // The 128-bit product of a and b as its high and low 64 bits.
  static void multiply_wide(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    constexpr std::uint64_t kHalf = 0xffffffffu;
    const std::uint64_t low_low = (a & kHalf) * (b & kHalf);
    const std::uint64_t low_high = (a & kHalf) * (b >> 32);
    const std::uint64_t high_low = (a >> 32) * (b & kHalf);
    const std::uint64_t middle = (low_low >> 32) + (low_high & kHalf) + (high_low & kHalf);
    low = (middle << 32) | (low_low & kHalf);
    high = (a >> 32) * (b >> 32) + (low_high >> 32) + (high_low >> 32) + (middle >> 32);
  }

  std::mt19937_64 engine_;
};

}  // namespace lettercross
