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
#include "puzzle/row_layout.hpp"

namespace lettercross {
namespace {

// Enough of a refused line to recognise it.
constexpr std::size_t kQuotedLength = 60;

constexpr const char* kStandardInputName = "-";
// Bytes that hold no puzzle: spaces, tabs, line ends, the end-of-file mark.
constexpr const char* kBlankBytes = " \t\r\n\x1a";
// More than any set of puzzles --generate writes (100000 of them take about
// 6 MB); past it only the start is kept, enough for the first puzzle.
constexpr std::size_t kSourceLimit = 64 * 1024 * 1024;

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

// The code's words, or the plain reason where the code covers several.
std::string failure_words(const FileFailure& failure) {
  return *failure.reason != '\0' ? failure.reason : code_words(failure.code);
}

// Reads `fd` to its end, or until `limit` bytes; false when cut there.
bool read_up_to(int fd, std::size_t limit, std::string& text) {
  char block[64 * 1024];
  while (text.size() < limit) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail_file(io_failure_code(errno), fault_location::kPuzzleRead);
    if (got == 0) return true;
    text.append(block, static_cast<std::size_t>(got));
  }
  return false;
}

// The lines of a text, each line end (CR LF, LF or CR alone) taken off.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

// "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4", as --answers writes it.
bool is_answer_line(std::string_view line) {
  if (line.size() != 3 * kLetterCount - 1) return false;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const std::string_view item = line.substr(3 * static_cast<std::size_t>(letter), 3);
    if (item[0] != kLetters[letter] || item[1] < '0' || item[1] > '9') return false;
    if (letter < kLetterCount - 1 && item[2] != ' ') return false;
  }
  return true;
}

std::string hex_byte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kDigits[byte >> 4] + kDigits[byte & 15];
}

// The first character of the lines as read that the check refuses, named
// with its line and column (counted in characters, as an editor shows them).
std::string invalid_character_words(const PuzzleLines& read) {
  for (int line = 0; line < 4; ++line) {
    const std::string& text = read.line[line];
    std::size_t column = 1;
    for (std::size_t at = 0; at < text.size(); ++column) {
      const Utf8Char c = next_utf8_char(std::string_view(text).substr(at));
      const auto byte = static_cast<unsigned char>(text[at]);
      std::string named;
      if (c.valid && c.length == 1) {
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

PuzzleLines lay_out_read_lines(PuzzleLines lines, CharCheck& check) {
  strip_spaces(lines);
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
    load.warnings = puzzle_warnings(read);
    CharCheck check;
    PuzzleLines lines = lay_out_read_lines(read, check);
    if (!check.message.empty()) {
      load.error = invalid_character_words(read);
      return load;
    }
    load.puzzle = LoadedPuzzle{lines, extract_grid(lines)};
  } catch (const FileFailure& failure) {
    load.error = failure_words(failure);
  } catch (const PuzzleRejection& rejection) {
    load.error = rejection_words(rejection);
  }
  return load;
}

PuzzleLoad load_puzzle(const std::string& file_name) {
  const PuzzleSource source = read_puzzle_source(file_name);
  if (!source.error.empty()) {
    PuzzleLoad load;
    load.error = source.error;
    return load;
  }
  return load_puzzle_text(source.text);
}

PuzzleSource read_puzzle_source(const std::string& file_name) {
  PuzzleSource source;
  int fd = STDIN_FILENO;
  try {
    if (file_name != kStandardInputName) {
      check_puzzle_file_name(file_name);
      fd = open_regular_file(file_name, O_RDONLY, fault_location::kPuzzleOpen).fd;
    }
    source.complete = read_up_to(fd, kSourceLimit, source.text);
  } catch (const FileFailure& failure) {
    source.error = failure_words(failure);
  }
  if (fd != STDIN_FILENO) ::close(fd);
  return source;
}

std::vector<std::string> several_puzzles(std::string_view text) {
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  std::vector<std::string> puzzles;
  std::vector<std::string_view> block;
  const auto end_block = [&]() {
    if (block.empty()) return true;
    const bool answered = block.size() == 5 && is_answer_line(block[4]);
    if (block.size() != 4 && !answered) return false;
    std::string puzzle;
    for (std::size_t i = 0; i < 4; ++i) puzzle.append(block[i]).append("\r\n");
    puzzles.push_back(std::move(puzzle));
    block.clear();
    return true;
  };
  for (const std::string_view line : lines_of(text)) {
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      block.push_back(line);
    } else if (!end_block()) {
      return {};
    }
  }
  if (!end_block() || puzzles.size() < 2) return {};
  return puzzles;
}

}  // namespace lettercross
