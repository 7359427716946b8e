/*
 * Checks the text that is appended to a puzzle's file after a run: solved rows, the time line, and
 * the blocks for a solution and for none. Clock readings are supplied by the tests, so the elapsed
 * times come out the same on each run. Whole blocks are compared with fixture files, after the
 * file name in them is replaced by the path in use.
 */
#include "results/reports.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "support/example_puzzle.hpp"
#include "results/solution_text.hpp"
#include "support/fixed_clock.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// Fixtures name the puzzle file somtest.txt; the tests write elsewhere.
std::string fixture_for(const std::string& fixture, const std::string& file_name) {
  std::string bytes = read_file(std::string(LETTERCROSS_TEST_DATA) + "/results/fixtures/" + fixture);
  const std::string placeholder = "somtest.txt";
  // Only the first occurrence is replaced, and the fixture must contain it: with no match, find
  // gives npos and replace throws std::out_of_range.
  bytes.replace(bytes.find(placeholder), placeholder.size(), file_name);
  return bytes;
}

class StringSink : public TextSink {
 public:
  void write_text(std::string_view text) override { bytes.append(text); }
  void write_line_end() override { bytes += "\r\n"; }
  std::string bytes;
};

TEST(OutputChar, PaddingZerosBecomeSpacesLettersTheirDigits) {
  const DigitTable digits = example_solution_digits();
  EXPECT_EQ(output_char('0', digits), ' ');
  EXPECT_EQ(output_char('E', digits), '0');  // a letter whose digit is 0
  EXPECT_EQ(output_char('K', digits), '4');
  EXPECT_EQ(output_char('x', digits), 'x');
  EXPECT_EQ(output_char('=', digits), '=');
  // H2, E0 and A5 give 205 and B1, G6 give 16. The E prints as 0 while the padding zeros print as
  // spaces, so the two must be told apart before the digits are looked up.
  EXPECT_EQ(solved_line("0HEAx00BG=DHJE", digits), " 205x  16=3280");
}

TEST(TimeLine, WholeMinutesAndTheSecondsLeft) {
  StringSink sink;
  // 125.4 seconds are two full minutes with 5.4 left, and the fraction is dropped.
  write_time_line(sink, 125.4f);
  write_time_line(sink, 59.0f);
  EXPECT_EQ(sink.bytes,
            "required time   2   minutes   5   sec \r\n"
            "required time   0   minutes   59   sec \r\n");
}

TEST(Reports, SolutionBlocksAndTheNoSolutionBlockAppendInOrder) {
  TempFolder folder;
  const std::string path = folder.write("somtest.txt", "puzzle lines\r\n");
  // Both reports start at 100, so the first reading gives 125.4 seconds and the second 59.
  FixedClock clock({225.4f, 159.0f});
  const float elapsed =
      write_solution_report(path, example_laid_out_lines(), example_solution_digits(), 100.0f, clock);
  EXPECT_FLOAT_EQ(elapsed, 125.4f);
  write_no_solution_report(path, 100.0f, clock);
  EXPECT_EQ(read_file(path), "puzzle lines\r\n" + fixture_for("example_solution_block.txt", path) +
                                 fixture_for("no_solution_block.txt", path));
}

TEST(Reports, ARunPastMidnightReportsAPositiveTime) {
  TempFolder folder;
  const std::string path = folder.file("late.txt");
  // 10 - 86350 is negative; adding the 86400 seconds of a day gives 60, which prints as 1 minute
  // and 0 seconds.
  FixedClock clock({10.0f});
  write_no_solution_report(path, 86350.0f, clock);  // created when missing
  EXPECT_NE(read_file(path).find("required time   1   minutes   0   sec "), std::string::npos);
}

TEST(Reports, ADeviceInThePuzzlesPlaceIsRefusedAtTheOpen) {
  FixedClock clock({1.0f});
  try {
    write_no_solution_report("/dev/full", 0.0f, clock);
    ADD_FAILURE() << "written";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.code, kNotARegularFile);
    EXPECT_EQ(failure.location, 40);
  }
}

}  // namespace
}  // namespace lettercross
