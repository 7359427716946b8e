// "FILE:N" as --check names a puzzle of a set, for --play and --explain: the
// file itself first, then the puzzle of the set, and the words for a number
// out of range.
#include "puzzle/puzzle_address.hpp"

#include <gtest/gtest.h>

#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

const std::string kOther = "DHFA x E = HGDC\n:   +   -\nA + FKJJ = FKJB\nHGD + FKGD = EKFA\n";

TEST(PuzzleAddress, NamesAFileOrAPuzzleOfASet) {
  TempFolder folder;
  const std::string set = folder.write("set.txt", kOther + "\n" + kExamplePuzzle);
  const std::string single = folder.write("one.txt", kExamplePuzzle);

  const AddressedPuzzle second = load_addressed_puzzle(set + ":2");
  ASSERT_TRUE(second.load.puzzle) << second.load.error;
  EXPECT_EQ(second.load.puzzle->lines.line, example_laid_out_lines().line);
  EXPECT_EQ(second.name, set + ":2");
  EXPECT_EQ(second.file, set);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.count, 2);

  const AddressedPuzzle first = load_addressed_puzzle(set);
  ASSERT_TRUE(first.load.puzzle);
  EXPECT_EQ(first.name, set + ":1");
  EXPECT_TRUE(first.first_by_default);
  EXPECT_EQ(first.load.puzzle->lines.line[0], "DHFAx000E=HGDC");

  const AddressedPuzzle whole = load_addressed_puzzle(single);
  ASSERT_TRUE(whole.load.puzzle);
  EXPECT_EQ(whole.name, single);
  EXPECT_EQ(whole.number, 0);
  EXPECT_EQ(load_addressed_puzzle(single + ":1").name, single) << "a file of one puzzle is its puzzle 1";

  EXPECT_EQ(load_addressed_puzzle(set + ":3").load.error, "no such puzzle: " + set + " holds 2 puzzles, numbered from 1 to 2");
  EXPECT_EQ(load_addressed_puzzle(set + ":0").load.error, "no such puzzle: " + set + " holds 2 puzzles, numbered from 1 to 2");
  EXPECT_EQ(load_addressed_puzzle(single + ":2").load.error, "no such puzzle: " + single + " holds 1 puzzle");
  EXPECT_FALSE(load_addressed_puzzle(folder.file("missing.txt:2")).load.error.empty());

  // A file whose own name ends in ":2" is that file.
  const std::string odd = folder.write("odd.txt:2", kExamplePuzzle);
  const AddressedPuzzle named = load_addressed_puzzle(odd);
  ASSERT_TRUE(named.load.puzzle);
  EXPECT_EQ(named.name, odd);
  EXPECT_EQ(named.number, 0);
}

}  // namespace
}  // namespace lettercross
