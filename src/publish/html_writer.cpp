/*
 * Turns published puzzles into a single HTML document. html_page writes the head, heading and help
 * text, then embeds each puzzle as one JSON object from puzzle_json, followed by the script. Text
 * is escaped by where it lands: html_escaped for the heading, json_string for the data element.
 * The script reads that data, so key names such as "ro" and "sol" and the layout of a step have to
 * change on both sides together.
 */
#include "publish/html_writer.hpp"

#include <cstdint>
#include <cstdio>

#include "publish/html_assets.hpp"

namespace lettercross {
namespace {

// One pass, byte by byte, so an "&" written here is not escaped again: "a<b" becomes "a&lt;b".
// Multi-byte UTF-8 characters have no byte below 0x80 and pass unchanged.
std::string html_escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A JSON string that can stand inside a <script> element: "<" is escaped,
// so no "</script>" can end it early.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative and pass
    // the test for control characters below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || c == '<') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The name of the puzzle's saved progress: a hash of its grid, so that the
// same puzzle on another page resumes too.
std::string grid_id(const PublishedPuzzle& puzzle) {
  std::string grid;
  for (int row = 0; row < 3; ++row) {
    // The comma keeps numbers apart: without it AB, C and A, BC would hash alike. Any change to
    // the order or separators changes the name, and progress saved under the old one is no longer
    // found.
    for (const std::string& number : puzzle.numbers[row]) grid += number + ',';
    grid += puzzle.row_ops[row];
    grid += puzzle.column_ops[row];
  }
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // 64-bit FNV-1a: the byte goes in before the multiplication, and the unsigned product wraps.
  for (const char c : grid) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// A step as [text, fixed, excluded]: "B1E0" and "A01;H4567".
std::string step_json(const PublishedStep& step) {
  std::string fixed;
  std::string excluded;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (step.fixed[letter] >= 0) {
      fixed += kLetters[letter];
      fixed += static_cast<char>('0' + step.fixed[letter]);
    }
    // Bit d of the mask stands for digit d, so 0xF0 for H gives H4567. A zero mask is skipped
    // before the separator is written, which leaves no empty entries.
    if (step.excluded[letter] == 0) continue;
    if (!excluded.empty()) excluded += ';';
    excluded += kLetters[letter];
    for (int digit = 0; digit < 10; ++digit) {
      if ((step.excluded[letter] >> digit & 1) != 0) excluded += static_cast<char>('0' + digit);
    }
  }
  return "[" + json_string(step.text) + "," + json_string(fixed) + "," + json_string(excluded) + "]";
}

std::string puzzle_json(const PublishedPuzzle& puzzle) {
  std::string json = "{\"n\":" + std::to_string(puzzle.number) + ",\"id\":\"" + grid_id(puzzle) + "\",\"rows\":[";
  for (int row = 0; row < 3; ++row) {
    json += row > 0 ? ",[" : "[";
    for (int place = 0; place < 3; ++place) json += (place > 0 ? "," : "") + json_string(puzzle.numbers[row][place]);
    json += "]";
  }
  json += "],\"ro\":" + json_string(std::string(puzzle.row_ops.begin(), puzzle.row_ops.end())) +
          ",\"co\":" + json_string(std::string(puzzle.column_ops.begin(), puzzle.column_ops.end()));
  std::string solution;
  // Digits are passed on only when the solution is unique; for the other verdicts "sol" is null.
  if (puzzle.verdict == PublishedVerdict::kUnique) {
    for (const int digit : puzzle.solution) solution += static_cast<char>('0' + digit);
  }
  json += ",\"sol\":" + (solution.empty() ? std::string("null") : json_string(solution));
  std::string level = puzzle.level;
  if (puzzle.verdict == PublishedVerdict::kNone) level = "no solution";
  if (puzzle.verdict == PublishedVerdict::kSeveral) level = std::to_string(puzzle.solution_count) + " solutions";
  json += ",\"level\":" + json_string(level) + ",\"steps\":[";
  for (std::size_t k = 0; k < puzzle.explanation.size(); ++k) {
    json += (k > 0 ? ",\n" : "\n") + step_json(puzzle.explanation[k]);
  }
  return json + "]}";
}

}  // namespace

std::string html_page(const std::vector<PublishedPuzzle>& puzzles, const std::string& title) {
  const std::string heading = html_escaped(title.empty() ? (puzzles.size() == 1 ? "A letter puzzle" : "Letter puzzles")
                                                         : title);
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"lettercross\">\n<title>" +
      heading + "</title>\n<style>" + kPageStyle + "</style>\n</head>\n<body>\n<header>\n<h1>" + heading +
      "</h1>\n<p class=\"help\">Each letter stands for a different digit; no number starts with 0. Select a letter "
      "(its key, a click or the arrows), then type its digit; x and a digit rules that digit out or in again; "
      "Backspace clears. Your progress stays in this browser.</p>\n</header>\n<main id=\"puzzles\"></main>\n"
      "<noscript><p>Solving on this page needs JavaScript; the printed sheets (lettercross --print) need "
      "none.</p></noscript>\n<script type=\"application/json\" id=\"lettercross-data\">[";
  // The data element has to stand before the script, since an inline script runs as soon as it is
  // parsed. With no puzzles the data is an empty array.
  for (std::size_t i = 0; i < puzzles.size(); ++i) page += (i > 0 ? ",\n" : "\n") + puzzle_json(puzzles[i]);
  page += "]</script>\n<script>" + std::string(kPageScript) + "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace lettercross
