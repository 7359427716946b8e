// The words for a known digit that cannot hold, checked the way a solver who
// does not want the answer would read them.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace lettercross::testing {

// `text` says `claim` ("F = 3 cannot hold"), ends with the equation that
// then fails and shows no digit beyond those in `held` (the digits the
// solver passed in): any other could be a digit the solver has not found.
// Equation names ("Row 2", "Column 1") are not digits of the puzzle.
inline ::testing::AssertionResult refutes_without_telling(const std::string& text, const std::string& claim,
                                                          const std::string& held) {
  if (text.rfind(claim + ": with it, ", 0) != 0) return ::testing::AssertionFailure() << "no claim: " << text;
  std::string digits = text;
  bool names_failing = false;
  for (const char* kind : {"Row ", "Column "}) {
    for (const char place : {'1', '2', '3'}) {
      const std::string name = kind + std::string(1, place);
      const std::string ending = " " + name + " fails";
      names_failing = names_failing || (text.size() >= ending.size() &&
                                        text.compare(text.size() - ending.size(), ending.size(), ending) == 0);
      for (std::size_t at; (at = digits.find(name)) != std::string::npos;) digits.erase(at, name.size());
    }
  }
  if (!names_failing) return ::testing::AssertionFailure() << "no failing equation: " << text;
  for (const char c : digits) {
    if (c >= '0' && c <= '9' && held.find(c) == std::string::npos) {
      return ::testing::AssertionFailure() << "digit " << c << " not held in: " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lettercross::testing
