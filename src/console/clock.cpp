#include "console/clock.hpp"

#include <cmath>
#include <ctime>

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
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         static_cast<double>(now.tv_nsec) / 1e9;
  return quantize_to_ticks(seconds);
}

double elapsed_seconds(float now, float start) {
  const double difference = static_cast<double>(now) - static_cast<double>(start);
  return difference < 0 ? difference + kSecondsPerDay : difference;
}

}  // namespace lettercross
