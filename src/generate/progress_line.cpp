/*
 * Keeps one progress line redrawn in place: update limits how often by elapsed time and records
 * the draw, so that clear erases only a line that is showing.
 */
#include "generate/progress_line.hpp"

#include <cmath>

namespace lettercross {
namespace {

constexpr double kQuietSeconds = 1.0;
constexpr double kRedrawSeconds = 0.25;
// Back to the line's start, and everything to its right erased.
constexpr const char* kEraseLine = "\r\x1b[K";

}  // namespace

std::string progress_text(long made, long total, double elapsed_seconds) {
  // A zero rate also skips the time left below, which divides by it.
  const double rate = elapsed_seconds > 0 ? static_cast<double>(made) / elapsed_seconds : 0;
  std::string text = "made " + std::to_string(made) + " of " + std::to_string(total) + " puzzles, " +
                     std::to_string(std::lround(rate)) + " a second";
  if (rate > 0) {
    // Rounded up: 4880 puzzles left at 950 a second take 5.14 s, shown as 6.
    const double left = static_cast<double>(total - made) / rate;
    text += ", " + std::to_string(std::lround(std::ceil(left))) + " s left";
  }
  return text;
}

void ProgressLine::update(long made, double elapsed_seconds) {
  if (!enabled_ || elapsed_seconds <= kQuietSeconds) return;
  // After a clear, the next update draws without this wait.
  if (shown_ && elapsed_seconds - drawn_at_ < kRedrawSeconds) return;
  err_ << kEraseLine << progress_text(made, total_, elapsed_seconds) << std::flush;
  shown_ = true;
  drawn_at_ = elapsed_seconds;
}

void ProgressLine::clear() {
  if (!shown_) return;
  err_ << kEraseLine << std::flush;
  shown_ = false;
}

}  // namespace lettercross
