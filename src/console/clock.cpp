#include "console/clock.hpp"

#include <cmath>
#include <ctime>

#include "console/terminal_mode.hpp"

namespace lettercross {
namespace {
constexpr double kSecondsPerTick = 0.05492549321979919;  // 1 / 18.20648193359375
constexpr double kTicksPerSecond = 18.20648193359375;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

float quantize_to_ticks(double seconds) {
  const double ticks = std::floor(seconds * kTicksPerSecond);
  return static_cast<float>(ticks * kSecondsPerTick);
}

float SystemClock::seconds_since_midnight() {
  // Only differences of readings are ever shown, so the day may as well
  // start at midnight UTC: the local one would need the time zone's file
  // read and parsed at every start, and would make a run across a change to
  // or from summer time an hour too long or too short.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const auto whole_seconds = static_cast<double>(now.tv_sec % static_cast<time_t>(kSecondsPerDay));
  return quantize_to_ticks(whole_seconds + static_cast<double>(now.tv_nsec) / 1e9);
}

double MonotonicClock::seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - seconds_stopped();
}

double elapsed_seconds(float now, float start) {
  const double difference = static_cast<double>(now) - static_cast<double>(start);
  return difference < 0 ? difference + kSecondsPerDay : difference;
}

}  // namespace lettercross
