#include "console/number_format.hpp"

#include <gtest/gtest.h>

namespace lettercross {
namespace {

TEST(NumberFormat, SignPositionDigitsAndTrailingSpace) {
  EXPECT_EQ(format_number(0), " 0 ");
  EXPECT_EQ(format_number(5), " 5 ");
  EXPECT_EQ(format_number(12), " 12 ");
  EXPECT_EQ(format_number(-3), "-3 ");
  EXPECT_EQ(format_number(9999999), " 9999999 ");
  EXPECT_EQ(format_number(-0.0), " 0 ");
  EXPECT_EQ(format_number_bare(53), " 53");
}

TEST(NumberFormat, WholePartIsTheFloor) {
  EXPECT_EQ(whole_part(125.4), 125);
  EXPECT_EQ(whole_part(3), 3);
  EXPECT_EQ(whole_part(-0.5), -1);
}

}  // namespace
}  // namespace lettercross
