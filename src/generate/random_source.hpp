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

  // A whole number from 0 to bound - 1; bound is at least 1.
  std::uint64_t below(std::uint64_t bound) {
    // Drawing again below 2^64 mod bound leaves a range whose size is a
    // multiple of bound, so every remainder is equally likely.
    const std::uint64_t skipped = (0 - bound) % bound;
    for (;;) {
      const std::uint64_t draw = engine_();
      if (draw >= skipped) return draw % bound;
    }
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
  std::mt19937_64 engine_;
};

}  // namespace lettercross
