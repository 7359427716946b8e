// A UTF-8 character type for the length of a test, as the program takes it
// from the user's environment; the C locale again afterwards.
#pragma once

#include <clocale>

namespace lettercross {

class Utf8Locale {
 public:
  Utf8Locale() : available_(std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {}
  ~Utf8Locale() { std::setlocale(LC_CTYPE, "C"); }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

  bool available() const { return available_; }

 private:
  bool available_;
};

}  // namespace lettercross
