// Where text goes: the screen or an open file. Both take the same writes, so
// the report and the screen that show one solution are built the same way.
#pragma once

#include <string_view>

namespace lettercross {

class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void write_text(std::string_view text) = 0;
  virtual void write_line_end() = 0;
};

// A number as one text, so the screen's fit check sees it whole.
void write_number(TextSink& sink, double value);

}  // namespace lettercross
