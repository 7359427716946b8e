#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>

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
  EXPECT_EQ(format_number_bare(-61), "-61");
}

// Whole numbers are written digit for digit up to the largest a double holds
// exactly at this size; anything else keeps its fraction or its name.
TEST(NumberFormat, LargeAndNonWholeValues) {
  EXPECT_EQ(format_number(86399), " 86399 ");
  EXPECT_EQ(format_number(999999999999999.0), " 999999999999999 ");
  EXPECT_EQ(format_number(-1e15), "-1e+15 ");
  EXPECT_EQ(format_number(125.4), " 125.4 ");
  EXPECT_EQ(format_number(-0.5), "-0.5 ");
  EXPECT_EQ(format_number_bare(-1.7976931348623157e308), "-1.797693e+308");
  EXPECT_EQ(format_number_bare(std::nan("")), " nan");
}

TEST(NumberFormat, WholePartIsTheFloor) {
  EXPECT_EQ(whole_part(125.4), 125);
  EXPECT_EQ(whole_part(3), 3);
  EXPECT_EQ(whole_part(-0.5), -1);
}

}  // namespace
}  // namespace lettercross
