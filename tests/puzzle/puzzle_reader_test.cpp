#include "puzzle/puzzle_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "puzzle/puzzle_rejection.hpp"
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
      {"1Ah inside the fourth line ends it", "A\r\nB\r\nC\r\nD\x1a" "E", {"A", "B", "C", "D"}},
      {"three lines", "A\r\nB\r\nC\r\n", {}, kReadPastEnd},
      {"three lines, no last line end", "A\r\nB\r\nC", {}, kReadPastEnd},
      {"LF-only lines run together", "A\nB\nC\nD\n", {}, kReadPastEnd},
      {"1Ah in the first line", "A\x1a\r\nB\r\nC\r\nD\r\n", {}, kReadPastEnd},
      {"1Ah before the fourth line", "A\r\nB\r\nC\r\n\x1a" "D\r\n", {}, kReadPastEnd},
      {"empty file", "", {}, kReadPastEnd},
  };
  TempFolder folder;
  for (const ReadCase& c : cases) {
    const std::string path = folder.write("puzzle.txt", c.bytes);
    try {
      const PuzzleLines lines = read_puzzle_lines(path);
      EXPECT_EQ(c.code, 0) << c.what;
      EXPECT_EQ(lines.line, c.fields) << c.what;
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.what;
    }
  }
}

TEST(ReadPuzzleLines, OpeningFailures) {
  TempFolder folder;
  folder.write("wild*.txt", "A\r\nB\r\nC\r\nD\r\n");
  struct Case {
    std::string name;
    int code;
  };
  for (const Case& c : {Case{folder.file("absent.txt"), kFileNotFound},
                        Case{folder.file("absent/puzzle.txt"), kPathNotFound},
                        Case{folder.file("wild*.txt"), kBadFileName},  // refused before any lookup
                        Case{folder.file("what?.txt"), kBadFileName},
                        Case{folder.path(), kAccessDenied}}) {
    try {
      read_puzzle_lines(c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.name;
    }
  }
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
  EXPECT_THROW(read_puzzle_lines("/dev/zero"), PuzzleRejection);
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
  PuzzleLines lines{{" A B ", "\tx ", "", "  "}};
  strip_spaces(lines);
  EXPECT_EQ(lines.line, (Fields{"AB", "\tx", "", ""}));
}

}  // namespace
}  // namespace lettercross
