/*
 * Checks the way from a puzzle file's bytes to four normalized lines. Reading comes first: how
 * bytes part into fields, which names and kinds of file are refused, and where a file is too long.
 * Then come the two steps that work on the lines in memory, dropping spaces and folding
 * characters. Failures of the file arrive as FileFailure with a code, an overlong puzzle as
 * PuzzleRejection with a line number, while an invalid character throws nothing and is only noted
 * in a CharCheck.
 */
#include "puzzle/puzzle_reader.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

using Fields = std::array<std::string, 4>;

struct ReadCase {
  const char* what;
  std::string bytes;
  Fields fields;      // when code is 0
  int code = 0;       // the fatal failure code expected instead
};

TEST(ReadPuzzleLines, FieldsFromBytes) {
  // A comma ends a field as a line end does, so "A,B" fills two of the four and the last line is
  // never reached. A quote opens a quoted field only as the first byte after any spaces; after a
  // tab it is plain. 1Ah counts as the end of the file, and a fourth field needs at least a byte
  // or a line end of its own before that end. The literals with \x1a are split because a hex
  // escape would take a following D or E as more digits.
  const std::vector<ReadCase> cases = {
      {"CR LF lines", "A B\r\nB\r\nC\r\nD\r\n", {"A B", "B", "C", "D"}},
      {"leading spaces passed over", "  A\r\n B\r\nC\r\nD", {"A", "B", "C", "D"}},
      {"lone CR lines", "A\rB\rC\rD", {"A", "B", "C", "D"}},
      {"comma cuts a line", "A,B\r\nC\r\nD\r\nE\r\n", {"A", "B", "C", "D"}},
      {"quoted field keeps commas and line ends", "\"x,\r\ny\"\r\nB\r\nC\r\nD", {"x,\r\ny", "B", "C", "D"}},
      {"quote, spaces, comma", "\"q\"  ,B\r\nC\r\nD\r\n", {"q", "B", "C", "D"}},
      {"quote then lone CR", "\"q\"\rB\rC\rD", {"q", "B", "C", "D"}},
      {"quote then other byte", "\"q\"B\r\nC\r\nD\r\nE", {"q", "B", "C", "D"}},
      {"unclosed quote runs to the end", "A\r\nB\r\nC\r\n\"D\r\nE", {"A", "B", "C", "D\r\nE"}},
      {"a quote after a tab is a plain byte", "\t\"q\"\r\nB\r\nC\r\nD", {"\"q\"", "B", "C", "D"}},
      {"tabs dropped", "A\tB\r\nB\r\nC\r\nD", {"AB", "B", "C", "D"}},
      {"empty lines count", "\r\n\r\nC\r\n\r\n", {"", "", "C", ""}},
      {"extra lines ignored", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n", {"A", "B", "C", "D"}},
      {"LF lines", "A B\nB\nC\nD\n", {"A B", "B", "C", "D"}},
      {"LF lines, no last line end", "A\nB\nC\nD", {"A", "B", "C", "D"}},
      {"line ends mixed", "A\r\nB\nC\rD\r\n", {"A", "B", "C", "D"}},
      {"a LF after a CR LF ends an empty line", "A\r\n\nC\r\nD\r\n", {"A", "", "C", "D"}},
      {"quote then LF", "\"q\"\nB\nC\nD\n", {"q", "B", "C", "D"}},
      {"quote, spaces, LF", "\"q\"  \nB\nC\nD\n", {"q", "B", "C", "D"}},
      {"LF inside quotes kept", "\"x\ny\"\nB\nC\nD\n", {"x\ny", "B", "C", "D"}},
      {"byte-order mark skipped", "\xef\xbb\xbfHEA\r\nB\r\nC\r\nD\r\n", {"HEA", "B", "C", "D"}},
      {"byte-order mark before a quote", "\xef\xbb\xbf\"q\"\nB\nC\nD\n", {"q", "B", "C", "D"}},
      {"byte-order mark kept past the start", "A\xef\xbb\xbf\r\nB\r\nC\r\nD\r\n", {"A\xef\xbb\xbf", "B", "C", "D"}},
      {"three LF lines", "A\nB\nC\n", {}, kReadPastEnd},
      {"byte-order mark alone", "\xef\xbb\xbf", {}, kReadPastEnd},
      {"1Ah inside the fourth line ends it", "A\r\nB\r\nC\r\nD\x1a" "E", {"A", "B", "C", "D"}},
      {"three lines", "A\r\nB\r\nC\r\n", {}, kReadPastEnd},
      {"three lines, no last line end", "A\r\nB\r\nC", {}, kReadPastEnd},
      {"1Ah in the first line", "A\x1a\r\nB\r\nC\r\nD\r\n", {}, kReadPastEnd},
      {"1Ah before the fourth line", "A\r\nB\r\nC\r\n\x1a" "D\r\n", {}, kReadPastEnd},
      {"empty file", "", {}, kReadPastEnd},
  };
  TempFolder folder;
  for (const ReadCase& c : cases) {
    const std::string path = folder.write("puzzle.txt", c.bytes);
    try {
      const PuzzleLines lines = read_puzzle_lines(path);
      // Reached only when the read returned, so a case that expects a failure code fails here. The
      // catch below covers the reverse: a failure where 0 was expected shows up as a wrong code.
      EXPECT_EQ(c.code, 0) << c.what;
      EXPECT_EQ(lines.line, c.fields) << c.what;
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.what;
    }
  }
}

TEST(ReadPuzzleLines, OpeningFailures) {
  TempFolder folder;
  // This file does exist, so its refusal below can only come from the * in the name and not from a
  // lookup that found nothing.
  folder.write("wild*.txt", "A\r\nB\r\nC\r\nD\r\n");
  struct Case {
    std::string name;
    int code;
  };
  for (const Case& c : {Case{folder.file("absent.txt"), kFileNotFound},
                        Case{folder.file("absent/puzzle.txt"), kPathNotFound},
                        Case{folder.file("wild*.txt"), kBadFileName},  // refused before any lookup
                        Case{folder.file("what?.txt"), kBadFileName}}) {
    try {
      read_puzzle_lines(c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.name;
    }
  }
}

// Run in a child with an alarm set: a FIFO opened the blocking way would
// hold the test for good instead of failing it.
TEST(ReadPuzzleLines, WhatIsNotARegularFileIsRefusedAtOnce) {
  TempFolder folder;
  const std::string fifo = folder.file("fifo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string socket_path = folder.file("socket.txt");
  const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the array is copied, and the address was zeroed above, so the path stays
  // terminated. The bind then creates the socket's entry in the folder.
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const std::string& name : {fifo, socket_path, std::string("/dev/null"), std::string("/dev/zero"),
                                  folder.path()}) {
    // An empty string means refused as expected; any other text says what happened instead.
    // /dev/zero never ends, so a reader that opened it would run up to the size limit and throw
    // PuzzleRejection, which is why that is told apart here.
    EXPECT_EQ(run_in_child([&] {
                ::alarm(5);
                try {
                  read_puzzle_lines(name);
                } catch (const FileFailure& failure) {
                  if (failure.code == kNotARegularFile && failure.location == 10) return std::string();
                  return "code " + std::to_string(failure.code) + " at " + std::to_string(failure.location);
                } catch (const PuzzleRejection&) {
                  return std::string("refused as a puzzle, after reading it");
                }
                return std::string("read");
              }),
              "")
        << name;
  }
  ::close(socket_fd);
}

TEST(ReadPuzzleLines, EndlessInputIsRefusedNotSwallowed) {
  TempFolder folder;
  const std::string path = folder.write("huge.txt", std::string(kPuzzleReadLimit + 10, 'A'));
  try {
    read_puzzle_lines(path);
    ADD_FAILURE() << "read";
  } catch (const PuzzleRejection& rejection) {
    EXPECT_EQ(rejection.line, 1);
  }
}

TEST(NormalizeLines, FoldsCaseAndNamesTheLastInvalidCharacter) {
  PuzzleLines lines{{"hea X bg = dhje", "+ X -", "AbI+1=0", "k:K"}};
  strip_spaces(lines);
  CharCheck check;
  normalize_lines(lines, check);
  EXPECT_EQ(lines.line, (Fields{"HEAxBG=DHJE", "+x-", "ABI+1=0", "K:K"}));
  EXPECT_EQ(check.message, "no valid character(s) in puzzle");
  EXPECT_EQ(check.offending, "1");  // the later of I and 1
}

TEST(NormalizeLines, NamesACharacterOfSeveralBytesWhole) {
  struct Case {
    std::string line;
    std::string offending;
  };
  // A complete UTF-8 sequence is reported as one character, such as the three bytes e2 82 ac. A
  // lead byte followed by = has no continuation to take in, so it is reported alone.
  for (const Case& c : {Case{"HEA\xc3\x84+B=C", "\xc3\x84"},            // Ä
                        Case{"A\xe2\x82\xac=B", "\xe2\x82\xac"},          // €
                        Case{"A=\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // an emoji
                        Case{"A\xc3=B", "\xc3"},                       // a lead byte alone
                        Case{"A\x84=B", "\x84"}}) {                    // a stray continuation byte
    PuzzleLines lines{{c.line, "+", "A=B", "A=B"}};
    CharCheck check;
    normalize_lines(lines, check);
    EXPECT_EQ(check.offending, c.offending) << c.line;
    EXPECT_EQ(lines.line[0], c.line) << "the bytes stay as they are";
  }
}

TEST(NormalizeLines, ValidAlphabet) {
  struct Case {
    char c;
    char folded;
    bool valid;
  };
  for (const Case& c : {Case{'a', 'A', true}, Case{'k', 'K', true}, Case{'X', 'x', true},
                        Case{'x', 'x', true}, Case{'0', '0', true}, Case{' ', ' ', true},
                        Case{':', ':', true}, Case{'=', '=', true}, Case{'i', 'I', false},
                        Case{'I', 'I', false}, Case{'l', 'l', false}, Case{'L', 'L', false},
                        Case{'5', '5', false}, Case{'\t', '\t', false}, Case{'"', '"', false},
                        Case{',', ',', false}, Case{'*', '*', false}}) {
    CharCheck check;
    EXPECT_EQ(normalize_char(c.c, check), c.folded) << c.c;
    EXPECT_EQ(check.message.empty(), c.valid) << c.c;
    if (!c.valid) {
      EXPECT_EQ(check.offending, std::string(1, c.folded));
    }
  }
}

TEST(StripSpaces, RemovesSpacesOnly) {
  // The tab has to stay: only the space character goes, and a row of nothing but spaces becomes
  // empty.
  PuzzleLines lines{{" A B ", "\tx ", "", "  "}};
  strip_spaces(lines);
  EXPECT_EQ(lines.line, (Fields{"AB", "\tx", "", ""}));
}

}  // namespace
}  // namespace lettercross
