#include "console/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lettercross {
namespace {

// Room for the digits after the sign: at most 15 for a whole number below
// 10^15, at most 13 and a terminating zero for "%.7g" of any double.
constexpr std::size_t kDigitsRoom = 16;
// The sign, the digits and a trailing space.
constexpr std::size_t kLongestNumber = 1 + kDigitsRoom + 1;

// Writes the sign position and the digits at `out`; returns the end.
char* put_number(double value, char* out) {
  *out++ = std::signbit(value) && value != 0.0 ? '-' : ' ';
  const double magnitude = std::fabs(value);
  // Every number the program writes is whole, and far below 10^15, where a
  // double still holds every whole number exactly: integer formatting gives
  // the same digits as "%.0f" without the cost of the floating-point
  // formatter. Anything else (never written today) keeps its fraction
  // rather than being misreported.
  if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
    return std::to_chars(out, out + kDigitsRoom, static_cast<std::int64_t>(magnitude)).ptr;
  }
  return out + std::snprintf(out, kDigitsRoom, "%.7g", magnitude);
}

}  // namespace

std::string format_number_bare(double value) {
  char text[kLongestNumber];
  return std::string(text, put_number(value, text));
}

std::string format_number(double value) {
  char text[kLongestNumber];
  char* end = put_number(value, text);
  *end++ = ' ';
  return std::string(text, end);
}

double whole_part(double value) { return std::floor(value); }

}  // namespace lettercross
