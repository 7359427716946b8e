/*
 * Checks how clock readings are rounded down to timer ticks, what range the system clock keeps to,
 * and how elapsed time is counted over midnight.
 */
#include "console/clock.hpp"

#include <gtest/gtest.h>

namespace lettercross {
namespace {

TEST(Clock, ReadingsStepInWholeTimerTicks) {
  EXPECT_EQ(quantize_to_ticks(0.0), 0.0f);
  // One second holds 18 whole ticks.
  EXPECT_FLOAT_EQ(quantize_to_ticks(1.0), static_cast<float>(18 * 0.05492549321979919));
  // 1.04 seconds is about 18.9 ticks, still 18 whole ones.
  EXPECT_EQ(quantize_to_ticks(1.0), quantize_to_ticks(1.0 + 0.04));
  // The last tick before midnight.
  EXPECT_NEAR(quantize_to_ticks(86399.99), 86399.95, 0.06);
}

TEST(Clock, SystemClockReadsSecondsSinceMidnight) {
  SystemClock clock;
  const float now = clock.seconds_since_midnight();
  EXPECT_GE(now, 0.0f);
  EXPECT_LT(now, 86400.0f);
}

TEST(Clock, ElapsedTimeAcrossMidnightIsNotNegative) {
  EXPECT_DOUBLE_EQ(elapsed_seconds(130.5f, 5.25f), 125.25);
  // The later reading is smaller, so a day is added: 10 - 86390 + 86400 = 20.
  EXPECT_DOUBLE_EQ(elapsed_seconds(10.0f, 86390.0f), 20.0);
  EXPECT_DOUBLE_EQ(elapsed_seconds(7.0f, 7.0f), 0.0);
}

}  // namespace
}  // namespace lettercross
