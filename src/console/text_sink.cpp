/*
 * Turns a number into text with format_number for any sink.
 */
#include "console/text_sink.hpp"

#include "console/number_format.hpp"

namespace lettercross {

void write_number(TextSink& sink, double value) { sink.write_text(format_number(value)); }

}  // namespace lettercross
