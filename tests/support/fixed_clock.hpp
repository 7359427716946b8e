// A clock for tests: reads a fixed list of times, then keeps the last one.
#pragma once

#include <cstddef>
#include <vector>

#include "console/clock.hpp"

namespace lettercross {

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::vector<float> readings) : readings_(std::move(readings)) {}
  float seconds_since_midnight() override {
    const float value = readings_[next_ < readings_.size() ? next_ : readings_.size() - 1];
    ++next_;
    return value;
  }

 private:
  std::vector<float> readings_;
  std::size_t next_ = 0;
};

}  // namespace lettercross
