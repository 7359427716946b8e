// The signs beyond ASCII and their ASCII spellings, one table for every mode.
#include "console/signs.hpp"

#include <gtest/gtest.h>

namespace lettercross {
namespace {

TEST(Signs, EachHasAnAsciiSpelling) {
  EXPECT_EQ(ascii_signs("B \u2260 0, 1; C \u2264 4, D \u2265 5; 3 \u00b7 4"), "B != 0, 1; C <= 4, D >= 5; 3 * 4");
  EXPECT_EQ(ascii_signs(std::string("Row 1 ") + kHoldsSign + ", Row 2 " + kFailsSign), "Row 1 ok, Row 2 NO");
  EXPECT_EQ(ascii_signs("B \u2260 0 \u2260 1"), "B != 0 != 1") << "every one, not only the first";
  EXPECT_EQ(signs_for_locale("B \u2260 0", true), "B \u2260 0");
  EXPECT_EQ(signs_for_locale("B \u2260 0", false), "B != 0");
  EXPECT_EQ(std::string(kHoldsSign), "\u2713");
  EXPECT_EQ(std::string(kFailsSign), "\u2717");
}

}  // namespace
}  // namespace lettercross
