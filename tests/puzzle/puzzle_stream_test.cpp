// Sets of puzzles read puzzle by puzzle: line ends of every kind, also
// where a read block ends between CR and LF, a byte-order mark, and the
// start of a lone puzzle kept as far as the dialogue reads.
#include "puzzle/puzzle_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_system.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

std::vector<StreamedPuzzle> stream_all(const std::string& path, std::size_t most_puzzles = kMostPuzzlesInASet) {
  PuzzleStream stream(real_file_system(), path, most_puzzles);
  std::vector<StreamedPuzzle> all;
  for (StreamedPuzzle puzzle; stream.next(puzzle);) all.push_back(puzzle);
  return all;
}

const std::string kRows[4] = {"HEA x BG = DHJE", "+ x -", "JCE - JF = CJB", "BECA + BKHK = HKFF"};

std::string puzzle_with(const std::string& end) {
  std::string text;
  for (const std::string& row : kRows) text += row + end;
  return text;
}

TEST(PuzzleStream, EveryKindOfLineEndPartsTheSameSet) {
  TempFolder folder;
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    const std::string path = folder.write("set.txt", "\xef\xbb\xbf" + puzzle_with(end) + end + puzzle_with(end) + end +
                                                         end + puzzle_with(end));
    const std::vector<StreamedPuzzle> all = stream_all(path);
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i].place, i + 1);
      EXPECT_EQ(all[i].text, puzzle_with("\r\n"));
      EXPECT_EQ(all[i].error, "");
    }
  }
}

// A CR at the last byte of a 64 KiB read and its LF at the first of the
// next: one line end, not an empty line between.
TEST(PuzzleStream, ALineEndSplitBetweenTwoReadsIsOneLineEnd) {
  TempFolder folder;
  for (const std::size_t at : {std::size_t{65535}, std::size_t{65536}, std::size_t{65534}}) {
    std::string text;
    while (text.size() < at - 200) text += puzzle_with("\r\n") + "\r\n";
    // Spaces, which the reading drops, bring the row's CR to `at`.
    text += kRows[0] + std::string(at - text.size() - kRows[0].size(), ' ') + "\r\n";
    ASSERT_EQ(text[at], '\r');
    text += kRows[1] + "\r\n" + kRows[2] + "\r\n" + kRows[3] + "\r\n\r\n" + puzzle_with("\r\n");
    const std::vector<StreamedPuzzle> all = stream_all(folder.write("set.txt", text));
    for (const StreamedPuzzle& puzzle : all) {
      EXPECT_EQ(puzzle.error, "") << "place " << puzzle.place;
      EXPECT_TRUE(load_puzzle_text(puzzle.text).puzzle) << "place " << puzzle.place;
    }
    EXPECT_EQ(all.back().place, all.size());
  }
}

TEST(PuzzleStream, ALoneFileIsGivenFromItsStartAsTheDialogueReadsIt) {
  TempFolder folder;
  // Fields parted by commas: one puzzle, read as the dialogue reads it.
  const std::string commas = folder.write("commas.txt", kRows[0] + "," + kRows[1] + "," + kRows[2] + "," + kRows[3]);
  std::vector<StreamedPuzzle> all = stream_all(commas);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].place, 0u);
  EXPECT_TRUE(load_puzzle_text(all[0].text).puzzle);
  // Far more than the dialogue reads: only its start is kept, and it reads
  // the same as the whole.
  const std::string long_notes = kExamplePuzzle + std::string(1 << 20, 'n') + "\r\n";
  all = stream_all(folder.write("notes.txt", long_notes));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_LT(all[0].text.size(), 70000u);
  EXPECT_TRUE(load_puzzle_text(all[0].text).puzzle);
  // Blanks past the kept start, then a puzzle: no blank file, and refused
  // as the whole file is.
  const std::string blanks_first = std::string(70000, ' ') + "\r\n" + kExamplePuzzle;
  all = stream_all(folder.write("blanks.txt", blanks_first));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(load_puzzle_text(all[0].text).error, load_puzzle_text(blanks_first).error);
  EXPECT_NE(load_puzzle_text(all[0].text).error.find("far too long"), std::string::npos);
}

TEST(PuzzleStream, APuzzleOfASetTooLongToReadIsRefusedAsTheWholeWouldBe) {
  TempFolder folder;
  const std::string long_row = "HEA x BG = DHJE" + std::string(100000, ' ') + "x";
  const std::string block = long_row + "\r\n" + kRows[1] + "\r\n" + kRows[2] + "\r\n" + kRows[3] + "\r\n";
  const std::vector<StreamedPuzzle> all =
      stream_all(folder.write("set.txt", kExamplePuzzle + "\r\n" + kExamplePuzzle + "\r\n" + block));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_LE(all[2].text.size(), kPuzzleReadLimit + 1024);
  EXPECT_EQ(load_puzzle_text(all[2].text).error, load_puzzle_text(block).error);
}

// Past its limit a set ends with an error naming it, and nothing more of
// the file is read into puzzles.
TEST(PuzzleStream, ASetHoldsAtMostItsLimitOfPuzzles) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 6; ++i) text += puzzle_with("\n") + "\n";
  const std::vector<StreamedPuzzle> all = stream_all(folder.write("set.txt", text), 4);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[3].error, "");
  EXPECT_EQ(all[4].place, 5u);
  EXPECT_EQ(all[4].error, "more than 4 puzzles in one set; the rest of the file is not checked");
}

TEST(PuzzleStream, AFileThatCannotBeOpenedIsOneError) {
  TempFolder folder;
  const std::vector<StreamedPuzzle> all = stream_all(folder.file("absent.txt"));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].error, "no such file");
  EXPECT_EQ(load_puzzle(folder.file("absent.txt")).error, "no such file");
}

}  // namespace
}  // namespace lettercross
