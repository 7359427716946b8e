/*
 * Builds the text the end-to-end tests expect and brings captured text into the same form, so the
 * two can be compared exactly. Expected rows already carry "#" where a run prints a changing
 * number; the masking functions put the same "#" into screens and puzzle files. Text is masked
 * line by line, and the list form goes through the string form. No state is kept between calls.
 */
#include "e2e/expected_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lettercross::e2e {
namespace {

// The cast is needed because std::isdigit is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Replaces every run of digits in text[from, to) by "#".
std::string hash_digits(const std::string& text, std::size_t from, std::size_t to) {
  std::string masked = text.substr(0, from);
  for (std::size_t i = from; i < to; ++i) {
    if (!is_digit(text[i])) {
      // Only the first digit of a run writes "#", so "7" and "123" mask alike and a time's width
      // cannot cause a mismatch.
      masked += text[i];
    } else if (i == from || !is_digit(text[i - 1])) {
      masked += '#';
    }
  }
  return masked + text.substr(to);
}

std::string mask_line(const std::string& line) {
  if (const std::size_t at = line.find("required time"); at != std::string::npos) {
    return hash_digits(line, at, line.size());
  }
  // Only the number right after " time: " is masked: "time:  12  sec  0" becomes "time:  #  sec
  // 0", with the last 0 still compared. A minus sign is kept. With nothing but spaces after the
  // label, `end` is npos and std::min brings it back to the line's length.
  if (const std::size_t at = line.find(" time: "); at != std::string::npos) {
    std::size_t end = line.find_first_not_of(' ', at + 7);
    if (end != std::string::npos && line[end] == '-') ++end;
    while (end < line.size() && is_digit(line[end])) ++end;
    return hash_digits(line, at, std::min(end, line.size()));
  }
  return line;
}

std::string number(int value) { return " " + std::to_string(value) + " "; }

// The screen drops trailing spaces, and every number ends with one.
std::string without_trailing_spaces(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::string prompt_row(const std::string& typed) {
  std::string row = "filename with extention (.txt)? " + typed;
  while (row.back() == ' ') row.pop_back();
  return row;
}

std::vector<std::string> rows_until_error(const std::string& typed, const std::string& name,
                                          const std::vector<std::string>& before_report, int code) {
  std::vector<std::string> rows = kIntroduction;
  rows.push_back(prompt_row(typed));
  rows.push_back("elaborated file name: " + name);
  rows.insert(rows.end(), before_report.begin(), before_report.end());
  rows.push_back("");  // the report's own line end, although the cursor is in column 1
  rows.push_back("Error " + std::to_string(code) + " at pgm-ctr: #");
  rows.push_back("$");  // the shell's prompt, on the next row
  return rows;
}

std::string mask_location(std::string screen) {
  const std::string marker = "pgm-ctr: ";
  const std::size_t at = screen.find(marker);
  if (at == std::string::npos) return screen;
  const std::size_t digits = at + marker.size();
  const std::size_t end = screen.find_first_not_of("0123456789", digits);
  // The number must be followed by a line end; otherwise the screen stays as it is and the
  // comparison fails.
  if (end > digits && end != std::string::npos && screen[end] == '\n') {
    screen.replace(digits, end - digits, "#");
  }
  return screen;
}

std::string mask_times(const std::string& text) {
  std::string masked;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The line end stays with its line, so the text keeps its CR LF or LF, and a last line without
    // one is still masked.
    end = end == std::string::npos ? text.size() : end + 1;
    masked += mask_line(text.substr(start, end - start));
    start = end;
  }
  return masked;
}

std::vector<std::string> mask_times(std::vector<std::string> lines) {
  for (std::string& line : lines) line = mask_times(line);
  return lines;
}

std::vector<std::string> example_progress(int a0, int b0, int c0, int a1, int b1, int c1,
                                          int written_before) {
  std::vector<std::string> lines;
  int written = written_before;
  bool started = false;
  for (int a = 0; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      for (int c = 1; c <= 9; ++c) {
        started = started || (a == a0 && b == b0 && c == c0);
        if (!started) continue;
        std::string line = number(a) + number(b) + number(c);
        for (int letter = 3; letter < 10; ++letter) line += number(10);
        lines.push_back(without_trailing_spaces(line));
        // The count covers the whole run: with `written_before` 9, the first line added here is
        // the tenth and gets a summary. This stands before the return so that a last line can get
        // one too.
        if (++written % 10 == 0) {
          lines.push_back("elaborated file name: somtest.txt time:  #  sec  0");
        }
        if (a == a1 && b == b1 && c == c1) return lines;
      }
    }
  }
  // Reached as well when the end comes before the start in loop order.
  throw std::logic_error("the last progress values lie outside the search");
}

std::vector<std::string> lines_between(const std::vector<std::string>& lines,
                                       const std::string& first, const std::string& last,
                                       std::size_t from) {
  std::size_t begin = from;
  while (begin < lines.size() && lines[begin] != first) ++begin;
  // The search for `last` starts at `begin` itself, so equal markers give an empty result. A
  // missing `first` leaves both indexes at the end and is reported below.
  std::size_t end = begin;
  while (end < lines.size() && lines[end] != last) ++end;
  if (end >= lines.size()) {
    ADD_FAILURE() << "the terminal never showed \"" << first << "\" followed by \"" << last << "\"";
    return {};
  }
  return {lines.begin() + static_cast<std::ptrdiff_t>(begin),
          lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace lettercross::e2e
