// Writes JSON text for other programs: objects, arrays, strings, numbers.
// Small on purpose: the program only ever writes JSON, a few fields a line,
// and the dialogue's build must not need any library for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettercross {

class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  // The name of the next member of the object being written.
  JsonWriter& key(std::string_view name);
  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(long long number);
  JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
  // With three decimals at most: times in milliseconds.
  JsonWriter& value(double number);
  JsonWriter& value(bool truth);
  JsonWriter& null();

  const std::string& text() const { return text_; }

 private:
  void before_value();

  std::string text_;
  // One entry per open object or array: whether it has a member yet.
  std::vector<bool> has_member_;
  bool after_key_ = false;
};

// A JSON string literal. Bytes that are not UTF-8 (a file name may hold
// any) become U+FFFD, so that every JSON reader accepts the text.
std::string json_string(std::string_view text);

}  // namespace lettercross
