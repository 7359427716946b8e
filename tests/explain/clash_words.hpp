// The words for a known digit that cannot hold, checked the way a solver who
// does not want the answer would read them.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace lettercross::testing {

// `text` says `claim` ("F = 3 cannot hold"), names the equation that then
// fails and shows no digit beyond those in `held` (the digits the solver
// passed in): any other could be a digit the solver has not found.
// Equation names ("Row 2", "Column 1") are not digits of the puzzle.
inline ::testing::AssertionResult refutes_without_telling(const std::string& text, const std::string& claim,
                                                          const std::string& held) {
  static const std::regex kEquationName("(Row|Column) [1-3]");
  if (text.rfind(claim + ": with it, ", 0) != 0) return ::testing::AssertionFailure() << "no claim: " << text;
  if (!std::regex_search(text, std::regex("with it, (Row|Column) [1-3] fails$"))) {
    return ::testing::AssertionFailure() << "no failing equation: " << text;
  }
  const std::string digits = std::regex_replace(text, kEquationName, "");
  for (const char c : digits) {
    if (c >= '0' && c <= '9' && held.find(c) == std::string::npos) {
      return ::testing::AssertionFailure() << "digit " << c << " not held in: " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lettercross::testing
