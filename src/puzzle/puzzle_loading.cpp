/*
 * Takes a puzzle from raw text to a grid and puts what goes wrong on the way into words.
 * load_puzzle fetches the start of the file and hands it to load_puzzle_text, which splits it into
 * lines, collects warnings, has lay_out_read_lines fold and arrange them and then extracts the
 * grid. The steps below throw FileFailure or PuzzleRejection, which are caught here. A bad
 * character throws nothing and is reported through CharCheck, so it needs its own test.
 */
#include "puzzle/puzzle_loading.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "console/regular_file.hpp"
#include "console/program_end.hpp"
#include "console/utf8.hpp"
#include "puzzle/grid_extraction.hpp"
#include "puzzle/puzzle_file.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "puzzle/puzzle_stream.hpp"
#include "puzzle/row_layout.hpp"

namespace lettercross {
namespace {

// Enough of a refused line to recognise it.
constexpr std::size_t kQuotedLength = 60;

// Bytes that hold no puzzle: spaces, tabs, line ends, the end-of-file mark.
constexpr const char* kBlankBytes = " \t\r\n\x1a";

std::string code_words(int code) {
  switch (code) {
    case kFileNotFound: return "no such file";
    case kPathNotFound: return "a folder on the way to the file does not exist";
    case kBadFileName: return "not a usable file name";
    case kReadPastEnd: return "the file ends before its fourth line";
    case kAccessDenied: return "access denied, or not a regular file";
    case kTooManyFiles: return "too many open files";
    case kDiskFull: return "the disk is full";
    case kWriteProtected: return "the disk is write-protected";
    case kDriveNotReady: return "the device is not ready";
    case kMediaError: return "an input/output error";
    default: return "the file could not be read";
  }
}


std::string hex_byte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // The high four bits pick the first digit, the low four the second: 31 gives 1 and 15, so 0x1F.
  return std::string("byte 0x") + kDigits[byte >> 4] + kDigits[byte & 15];
}

// The first character of the lines as read that the check refuses, named
// with its line and column (counted in characters, as an editor shows them).
std::string invalid_character_words(const PuzzleLines& read) {
  for (int line = 0; line < 4; ++line) {
    const std::string& text = read.line[line];
    std::size_t column = 1;
    // at counts bytes and column counts characters: in "ABé" the é starts at byte 2 and is named
    // as column 3, and a character after it would start at byte 4.
    for (std::size_t at = 0; at < text.size(); ++column) {
      const Utf8Char c = next_utf8_char(std::string_view(text).substr(at));
      const auto byte = static_cast<unsigned char>(text[at]);
      std::string named;
      if (c.valid && c.length == 1) {
        // A fresh check for each character, since normalize_char sets the message but does not
        // clear it.
        CharCheck check;
        normalize_char(text[at], check);
        if (!check.message.empty()) {
          named = byte >= 0x20 && byte < 0x7f ? "'" + std::string(1, text[at]) + "'" : hex_byte(byte);
        }
      } else {
        named = c.valid ? "'" + text.substr(at, c.length) + "'" : hex_byte(byte);
      }
      if (!named.empty()) {
        return "invalid character " + named + " in line " + std::to_string(line + 1) + ", column " +
               std::to_string(column);
      }
      at += c.length;
    }
  }
  return "invalid character";
}

std::string rejection_words(const PuzzleRejection& rejection) {
  std::string quoted = rejection.text.substr(0, kQuotedLength);
  if (rejection.text.size() > kQuotedLength) quoted += "...";
  return "line " + std::to_string(rejection.line) + " " + rejection.problem + ": '" + quoted +
         "' (a row reads number, operator, number, = and number, with 1 to 4 letters in each number)";
}

}  // namespace

std::string file_failure_words(const FileFailure& failure) {
  // reason is read without a null test, so it must point to a string, if only an empty one.
  return *failure.reason != '\0' ? failure.reason : code_words(failure.code);
}

PuzzleLines lay_out_read_lines(PuzzleLines lines, CharCheck& check) {
  strip_spaces(lines);
  // Invalid characters do not stop the layout; the caller has to look at check afterwards. When
  // the layout itself throws, that rejection is what gets reported.
  normalize_lines(lines, check);
  lay_out_rows(lines);
  // The dialogue rewrites the file in this layout; lines whose rewritten
  // file could not be read again are refused here already.
  fitting_rewritten_content(lines);
  return lines;
}

PuzzleLoad load_puzzle_text(std::string_view text) {
  PuzzleLoad load;
  if (text.find_first_not_of(kBlankBytes) == std::string_view::npos) {
    load.error = "the file holds no puzzle: it is empty or holds only blanks";
    return load;
  }
  try {
    const PuzzleLines read = read_puzzle_text(text);
    // Taken from the lines as read and before the layout can throw, so a refused puzzle keeps its
    // warnings too.
    load.warnings = puzzle_warnings(read);
    CharCheck check;
    PuzzleLines lines = lay_out_read_lines(read, check);
    if (!check.message.empty()) {
      // Uses read, which still has its inner spaces and the typed case; lines has been stripped
      // and folded.
      load.error = invalid_character_words(read);
      return load;
    }
    load.puzzle = LoadedPuzzle{lines, extract_grid(lines)};
  } catch (const FileFailure& failure) {
    load.error = file_failure_words(failure);
  } catch (const PuzzleRejection& rejection) {
    load.error = rejection_words(rejection);
  }
  return load;
}

PuzzleLoad load_puzzle(const std::string& file_name) {
  const PuzzleStart start = read_puzzle_start(real_file_system(), file_name);
  if (!start.error.empty()) {
    PuzzleLoad load;
    load.error = start.error;
    return load;
  }
  return load_puzzle_text(start.text);
}

}  // namespace lettercross
