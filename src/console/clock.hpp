// Time as the program measures it: seconds since midnight (UTC), in steps of
// the PC timer's tick (18.2 per second), stored as a 32-bit float.
#pragma once

namespace lettercross {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual float seconds_since_midnight() = 0;
};

class SystemClock : public Clock {
 public:
  float seconds_since_midnight() override;
};

// Seconds since midnight -> the value of the last whole timer tick.
float quantize_to_ticks(double seconds);

// Seconds from `start` to `now`. A run that passes midnight sees the clock
// start again from 0; a day is added then, so no time is ever negative.
double elapsed_seconds(float now, float start);

}  // namespace lettercross
