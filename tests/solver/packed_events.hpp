// A SearchEvents that writes down what the search reports in eleven bytes an
// event, so that runs with millions of solutions can be compared whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/search.hpp"

namespace lettercross::testing {

// One event: a solution's ten digits, or a progress event's A, B, C, and
// which of the two it is. Optionally asks to stop at a given solution.
class PackedEvents : public SearchEvents {
 public:
  using Packed = std::array<std::uint8_t, kLetterCount + 1>;
  static constexpr std::uint8_t kProgress = 0;
  static constexpr std::uint8_t kSolution = 1;

  explicit PackedEvents(std::size_t stop_at_solution = 0) : stop_at_(stop_at_solution) {}

  void d_loop_done(int a, int b, int c) override {
    Packed event{};
    event[0] = static_cast<std::uint8_t>(a);
    event[1] = static_cast<std::uint8_t>(b);
    event[2] = static_cast<std::uint8_t>(c);
    event[kLetterCount] = kProgress;
    events.push_back(event);
  }
  SearchStep solution_found(const DigitTable& digits) override {
    Packed event{};
    for (int letter = 0; letter < kLetterCount; ++letter) {
      event[letter] = static_cast<std::uint8_t>(digits.digit[letter]);
    }
    event[kLetterCount] = kSolution;
    events.push_back(event);
    return ++solutions == stop_at_ ? SearchStep::kStop : SearchStep::kGoOn;
  }

  std::vector<Packed> events;
  std::size_t solutions = 0;

 private:
  std::size_t stop_at_;
};

// The same events in the same order; else where the first difference lies.
inline void expect_same_events(const PackedEvents& actual, const PackedEvents& expected) {
  EXPECT_EQ(actual.solutions, expected.solutions);
  ASSERT_EQ(actual.events.size(), expected.events.size());
  const auto [at_actual, at_expected] =
      std::mismatch(actual.events.begin(), actual.events.end(), expected.events.begin());
  EXPECT_EQ(at_actual, actual.events.end()) << "first difference at event " << (at_actual - actual.events.begin());
}

}  // namespace lettercross::testing
