// The progress line: only on a terminal, only after the first second, not
// redrawn more than a few times a second, and gone at the end.
#include "generate/progress_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace lettercross {
namespace {

TEST(ProgressText, SaysHowManyHowFastAndHowLong) {
  EXPECT_EQ(progress_text(120, 5000, 0.125), "made 120 of 5000 puzzles, 960 a second, 6 s left");
  EXPECT_EQ(progress_text(0, 10, 2.0), "made 0 of 10 puzzles, 0 a second");
  EXPECT_EQ(progress_text(10, 10, 2.0), "made 10 of 10 puzzles, 5 a second, 0 s left");
}

TEST(ProgressLine, ShowsOnATerminalAfterTheFirstSecondAndClearsAtTheEnd) {
  std::ostringstream err;
  ProgressLine progress(err, true, 100);
  progress.update(1, 0.5);
  progress.update(2, 1.0);
  EXPECT_EQ(err.str(), "") << "a run of a second or less shows nothing";
  progress.update(3, 1.5);
  progress.update(4, 1.6);  // too soon after the last drawing
  progress.update(5, 2.0);
  progress.clear();
  progress.clear();
  EXPECT_EQ(err.str(),
            "\r\x1b[Kmade 3 of 100 puzzles, 2 a second, 49 s left"
            "\r\x1b[Kmade 5 of 100 puzzles, 3 a second, 38 s left"
            "\r\x1b[K");
}

TEST(ProgressLine, ClearedForOtherOutputItComesBackAtOnce) {
  std::ostringstream err;
  ProgressLine progress(err, true, 10);
  progress.update(2, 1.5);
  progress.clear();
  progress.update(3, 1.6);
  EXPECT_EQ(err.str(),
            "\r\x1b[Kmade 2 of 10 puzzles, 1 a second, 6 s left\r\x1b[K"
            "\r\x1b[Kmade 3 of 10 puzzles, 2 a second, 4 s left");
}

TEST(ProgressLine, NothingWhenTheStreamIsNoTerminal) {
  std::ostringstream err;
  ProgressLine progress(err, false, 100);
  progress.update(50, 5.0);
  progress.clear();
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace lettercross
