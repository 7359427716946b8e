/*
 * Composes the two report blocks in memory and hands the finished bytes to append_to_file, each
 * with its own fault location. Both blocks read the clock before any formatting, then share the
 * writers for the title, the file name line and the time line.
 */
#include "results/reports.hpp"

#include "console/append_file.hpp"
#include "console/fault_locations.hpp"
#include "console/number_format.hpp"
#include "results/solution_text.hpp"

namespace lettercross {
namespace {

// A report block is put together here and reaches the file in one write.
class BlockText : public TextSink {
 public:
  void write_text(std::string_view text) override { bytes.append(text); }
  // Line ends are spelled out as CR LF bytes, so the block carries them whatever the platform.
  void write_line_end() override { bytes.append("\r\n"); }
  std::string bytes;
};

// Both blocks open with a title between empty lines.
void write_block_title(TextSink& sink, const char* title) {
  sink.write_line_end();
  sink.write_text(title);
  sink.write_line_end();
  sink.write_line_end();
}

float elapsed_since(float start_time, Clock& clock) {
  return static_cast<float>(elapsed_seconds(clock.seconds_since_midnight(), start_time));
}
}  // namespace

void write_time_line(TextSink& sink, float elapsed) {
  // The minutes are cut to a whole number first, so that the seconds line can subtract them: 135.5
  // seconds give 2 minutes, and 135.5 - 120 leaves 15 seconds, with the half dropped.
  const double minutes = whole_part(static_cast<double>(elapsed) / 60.0);
  sink.write_text("required time  ");
  write_number(sink, minutes);
  sink.write_text("  minutes");
  sink.write_text("  ");
  write_number(sink, whole_part(static_cast<double>(elapsed) - 60.0 * minutes));
  sink.write_text("  sec ");
  sink.write_line_end();
}

float write_solution_report(const std::string& file_name, const PuzzleLines& lines,
                            const DigitTable& digits, float start_time, Clock& clock,
                            const FileIdentity* expected) {
  // Taken before the block is built, so the time spent on formatting and writing the file is not
  // counted.
  const float elapsed = elapsed_since(start_time, clock);
  BlockText block;
  write_block_title(block, "This is the solution");
  // The flags put an empty line after the underline but none after the operator line.
  write_grid(block, lines, &digits, {false, true});
  block.write_line_end();
  block.write_text("the solution by Tembrisk");
  block.write_line_end();
  block.write_line_end();
  write_letter_table(block, digits);
  block.write_line_end();
  write_file_name_line(block, file_name);
  write_time_line(block, elapsed);
  append_to_file(file_name, block.bytes, fault_location::kSolutionReport, expected);
  return elapsed;
}

void write_no_solution_report(const std::string& file_name, float start_time, Clock& clock,
                              const FileIdentity* expected) {
  const float elapsed = elapsed_since(start_time, clock);
  BlockText block;
  write_block_title(block, "SORRY NO SOLUTION FOUND");
  write_file_name_line(block, file_name);
  write_time_line(block, elapsed);
  append_to_file(file_name, block.bytes, fault_location::kNoSolutionReport, expected);
}

}  // namespace lettercross
