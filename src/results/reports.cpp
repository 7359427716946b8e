#include "results/reports.hpp"

#include "console/append_file.hpp"
#include "console/number_format.hpp"
#include "results/solution_text.hpp"

namespace lettercross {
namespace {
constexpr int kSolutionLocation = 30;
constexpr int kNoSolutionLocation = 40;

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
                            const DigitTable& digits, float start_time, Clock& clock) {
  const float elapsed = elapsed_since(start_time, clock);
  AppendFile file(file_name, kSolutionLocation);
  write_block_title(file, "This is the solution");
  file.write_text(solved_line(lines.line[kRow1Line], digits));
  file.write_line_end();
  write_operator_line(file, lines.line[kOperatorLine], &digits);
  file.write_text(solved_line(lines.line[kRow2Line], digits));
  file.write_line_end();
  file.write_text(kUnderline);
  file.write_line_end();
  file.write_line_end();
  file.write_text(solved_line(lines.line[kRow3Line], digits));
  file.write_line_end();
  file.write_line_end();
  file.write_text("the solution by Tembrisk");
  file.write_line_end();
  file.write_line_end();
  file.write_text(kLetterHeader);
  file.write_line_end();
  write_digit_row(file, digits);
  file.write_line_end();
  file.write_line_end();
  write_file_name_line(file, file_name);
  write_time_line(file, elapsed);
  file.close();
  return elapsed;
}

void write_no_solution_report(const std::string& file_name, float start_time, Clock& clock) {
  const float elapsed = elapsed_since(start_time, clock);
  AppendFile file(file_name, kNoSolutionLocation);
  write_block_title(file, "SORRY NO SOLUTION FOUND");
  write_file_name_line(file, file_name);
  write_time_line(file, elapsed);
  file.close();
}

}  // namespace lettercross
