#include "console/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lettercross {
namespace {

// Longest text: a sign, "%.7g" of any double (at most 13 characters), a
// trailing space.
constexpr std::size_t kLongestNumber = 16;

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
    return std::to_chars(out, out + kLongestNumber - 2, static_cast<std::int64_t>(magnitude)).ptr;
  }
  return out + std::snprintf(out, kLongestNumber - 2, "%.7g", magnitude);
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
