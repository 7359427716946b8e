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

// The time a game is played, in seconds from any fixed start: it never goes
// back, and it does not run while the program is stopped by Ctrl+Z. The
// wall clock would do neither: a step of the system's time (NTP, a user
// setting it) would be taken as time played.
class RunningClock {
 public:
  virtual ~RunningClock() = default;
  virtual double seconds() = 0;
};

// CLOCK_MONOTONIC less the time spent stopped.
class MonotonicClock : public RunningClock {
 public:
  double seconds() override;
};

// Seconds from `start` to `now`. A run that passes midnight sees the clock
// start again from 0; a day is added then, so no time is ever negative.
double elapsed_seconds(float now, float start);

}  // namespace lettercross
