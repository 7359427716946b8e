/*
 * Builds JSON text piece by piece in one string. Keys, values and opening brackets first go
 * through before_value, which decides from has_member_ and after_key_ whether a comma is due;
 * opening a container adds an entry to has_member_ and closing it drops one. Calls must come in
 * the order of the text, with a key before each member's value, as nothing here checks the
 * nesting.
 */
#include "app/json_writer.hpp"

#include <cmath>
#include <cstdio>

#include "console/utf8.hpp"

namespace lettercross {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      const Utf8Char c = next_utf8_char(text.substr(at));
      if (c.valid && c.code_point <= 0x9f) {
        // A C1 control is escaped like a C0 one: a reader that prints the
        // string must not hand a terminal a control sequence.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c.code_point));
        out += escaped;
      } else if (c.valid) {
        out.append(text.substr(at, c.length));
      } else {
        out += "\\ufffd";
      }
      // The whole sequence is consumed here, so the ++at at the end of the loop must be skipped.
      at += c.length;
      continue;
    }
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += static_cast<char>(byte);
        }
    }
    ++at;
  }
  return out + "\"";
}

// In {"a":1,"b":2} key a finds false and writes no comma, value 1 only clears after_key_, and key
// b finds true and writes one.
void JsonWriter::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_member_.empty()) {
    if (has_member_.back()) text_ += ',';
    has_member_.back() = true;
  }
}

JsonWriter& JsonWriter::begin_object() {
  before_value();
  text_ += '{';
  // Pushed after before_value, so that the comma before the brace is judged by the enclosing
  // container.
  has_member_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::end_object() {
  text_ += '}';
  // Needs an open container: pop_back on an empty vector is undefined.
  has_member_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  before_value();
  text_ += '[';
  has_member_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::end_array() {
  text_ += ']';
  has_member_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  before_value();
  text_ += json_string(name);
  text_ += ':';
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  before_value();
  text_ += json_string(text);
  return *this;
}

JsonWriter& JsonWriter::value(long long number) {
  before_value();
  text_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  before_value();
  // JSON has no number for NaN or infinity.
  if (!std::isfinite(number)) {
    text_ += "null";
    return *this;
  }
  char formatted[64];
  std::snprintf(formatted, sizeof formatted, "%.3f", number);
  text_ += formatted;
  return *this;
}

JsonWriter& JsonWriter::value(bool truth) {
  before_value();
  text_ += truth ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  before_value();
  text_ += "null";
  return *this;
}

}  // namespace lettercross
