#include "console/number_format.hpp"

#include <cmath>
#include <cstdio>

namespace lettercross {

std::string format_number_bare(double value) {
  std::string text = std::signbit(value) && value != 0.0 ? "-" : " ";
  double magnitude = std::fabs(value);
  char digits[64];
  // The program only writes whole numbers below ten million; anything else
  // (never written today) keeps its fraction rather than being misreported.
  if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
    std::snprintf(digits, sizeof digits, "%.0f", magnitude);
  } else {
    std::snprintf(digits, sizeof digits, "%.7g", magnitude);
  }
  return text + digits;
}

std::string format_number(double value) { return format_number_bare(value) + " "; }

double whole_part(double value) { return std::floor(value); }

}  // namespace lettercross
