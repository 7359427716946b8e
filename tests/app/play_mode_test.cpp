// --play's refusals before any terminal is touched: files that cannot be read,
// puzzles with no solution or several, grids only the search can solve; and
// the puzzle file, which is never written.
#include "app/play_mode.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/exit_status.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

TEST(PlayMode, RefusesWhatCannotBePlayedWithCheckVerdicts) {
  const struct {
    const char* what;
    std::string bytes;
    int status;
    std::string reason;
  } cases[] = {
      {"no solution", "HEA x BG = DHJE\r\n+   x   +\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n", kExitFailure,
       "no solution"},
      {"several", "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n", kExitFailure,
       "2 solutions; open letters: D E G J"},
      {"search only", "HEA x BG = DHJE\r\n+   x\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n", kExitFailure,
       "only the search can solve this grid (an equation depends on a result carried from another), so it "
       "cannot be played"},
      {"unreadable", "HIA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n", kExitUnchecked,
       "invalid character 'I' in line 1, column 2"},
  };
  for (const auto& test : cases) {
    TempFolder folder;
    const std::string path = folder.write("p.txt", test.bytes);
    std::ostringstream err;
    int status = -1;
    EXPECT_FALSE(load_play_puzzle(path, err, status)) << test.what;
    EXPECT_EQ(status, test.status) << test.what;
    EXPECT_EQ(err.str(), "lettercross: " + path + ": " + test.reason + "\n") << test.what;
    EXPECT_EQ(read_file(path), test.bytes) << test.what << ": the file is never written";
  }
}

TEST(PlayMode, TakesAUniquePuzzleWithItsSolutionAndLeavesTheFileAsItWas) {
  TempFolder folder;
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  std::ostringstream err;
  int status = -1;
  const std::optional<PlayPuzzle> puzzle = load_play_puzzle(path, err, status);
  ASSERT_TRUE(puzzle) << err.str();
  EXPECT_EQ(status, kExitSuccess);
  EXPECT_EQ(puzzle->lines.line, example_laid_out_lines().line);
  EXPECT_EQ(puzzle->solution, (std::array<int, kLetterCount>{5, 1, 7, 3, 0, 9, 6, 2, 8, 4}));
  EXPECT_EQ(read_file(path), kExamplePuzzle);

  EXPECT_FALSE(load_play_puzzle(folder.file("missing.txt"), err, status));
  EXPECT_EQ(status, kExitUnchecked);
}

}  // namespace
}  // namespace lettercross
