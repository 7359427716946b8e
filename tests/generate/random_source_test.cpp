// The program's own mapping of the engine's draws to ranges and orders.
#include "generate/random_source.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace lettercross {
namespace {

// Uses generators with fixed seeds and checks ranges and permutations, not exact values. The first
// test runs one generator through small bounds, a bound near 2^64 and a signed range. The second
// shuffles the same ten items again and again, so a round starts from the order the last one left.
TEST(RandomSource, DrawsStayBelowTheBoundAndReachEveryValue) {
  RandomSource random(11);
  for (const std::uint64_t bound : {1ull, 2ull, 3ull, 7ull, 10ull, 1000ull}) {
    std::vector<int> seen(bound);
    // With bound 1000 a given value is missed by all 20000 draws with a chance of about e^-20, so
    // an empty slot points to a value that cannot be reached.
    for (int i = 0; i < 20000; ++i) {
      const std::uint64_t value = random.below(bound);
      ASSERT_LT(value, bound);
      ++seen[value];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "bound " << bound;
  }
  // Bounds near 2^64 use the high half of the product in full.
  const std::uint64_t huge = ~0ull - 5;
  std::uint64_t largest = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t value = random.below(huge);
    ASSERT_LT(value, huge);
    largest = std::max(largest, value);
  }
  EXPECT_GT(largest, huge / 2);
  for (int i = 0; i < 1000; ++i) {
    const int value = random.between(-3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LE(value, 3);
  }
}

TEST(RandomSource, ShuffleKeepsEveryItemAndMovesThem) {
  RandomSource random(3);
  std::array<int, 10> items;
  std::iota(items.begin(), items.end(), 0);
  std::array<int, 10> previous = items;
  int changed = 0;
  for (int round = 0; round < 20; ++round) {
    random.shuffle(items);
    std::array<int, 10> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 10> expected;
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(sorted, expected);
    changed += items != previous ? 1 : 0;
    previous = items;
  }
  // Two orders of ten items agree by chance once in 10! = 3628800, so one unchanged round is let
  // pass.
  EXPECT_GE(changed, 19);
}

}  // namespace
}  // namespace lettercross
