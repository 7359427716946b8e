// --play's refusals before any terminal is touched: files that cannot be read,
// puzzles with no solution or several, grids only the search can solve,
// standard streams that are not the terminal; puzzles of a set named as
// --check names them; the list of --games; and the puzzle file, which is
// never written.
#include "app/play_mode.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/exit_status.hpp"
#include "play/progress_store.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// kExitFailure goes with grids that were read but cannot be played, kExitUnchecked with bytes that
// do not parse as a puzzle. The grid with no solution has + as its third column sign; the one for
// the search alone has no sign there.
TEST(PlayMode, RefusesWhatCannotBePlayedWithCheckVerdicts) {
  const struct {
    const char* what;
    std::string bytes;
    int status;
    // Only the part after the path; the loop puts the program's name and the path in front and a
    // newline behind.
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
    // Preset to a value no case expects, so a match must have been set by the call.
    int status = -1;
    EXPECT_FALSE(load_play_puzzle(path, err, status)) << test.what;
    EXPECT_EQ(status, test.status) << test.what;
    // The whole stream is compared, so a second message or a missing line end fails too.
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
  // Digits stand in the order A B C D E F G H J K, without I. So A is 5, E is 0 and H is 2, and
  // the first row reads 205 x 16 = 3280.
  EXPECT_EQ(puzzle->solution, (std::array<int, kLetterCount>{5, 1, 7, 3, 0, 9, 6, 2, 8, 4}));
  EXPECT_EQ(read_file(path), kExamplePuzzle);

  // The status still holds kExitSuccess from the load above, so the failing call has to overwrite
  // it.
  EXPECT_FALSE(load_play_puzzle(folder.file("missing.txt"), err, status));
  EXPECT_EQ(status, kExitUnchecked);
}

// An empty string means the game may start; other text is the reason to refuse. The flags stand
// for standard input, then standard output.
TEST(PlayMode, PlaysOnlyOnATerminalAndNeverFromStandardInput) {
  EXPECT_EQ(play_refusal("p.txt", true, true), "");
  EXPECT_EQ(play_refusal("p.txt", false, true),
            "--play draws on a terminal and reads its keys from it, but standard input is not one");
  EXPECT_EQ(play_refusal("p.txt", true, false),
            "--play draws on a terminal and reads its keys from it, but standard output is not one");
  EXPECT_EQ(play_refusal("p.txt", false, false),
            "--play draws on a terminal and reads its keys from it, but standard input and output are not one");
  // Both streams are terminals here, so the address alone causes the refusal, with or without a
  // puzzle number behind the dash.
  for (const char* address : {"-", "-:2"}) {
    EXPECT_EQ(play_refusal(address, true, true),
              "--play reads the keys from the terminal, so the puzzle cannot come from standard input: name its "
              "file");
  }
}

TEST(PlayMode, TakesAPuzzleOfASetByItsNumber) {
  TempFolder folder;
  // The extra line end between the copies leaves a blank line, and the file counts as a set of
  // two.
  const std::string two = std::string(kExamplePuzzle) + "\r\n" + kExamplePuzzle;
  const std::string path = folder.write("set.txt", two);
  std::ostringstream err;
  int status = -1;
  AddressedPuzzle where;
  ASSERT_TRUE(load_play_puzzle(path + ":2", err, status, &where)) << err.str();
  EXPECT_EQ(where.name, path + ":2");
  EXPECT_EQ(where.number, 2);
  EXPECT_EQ(where.count, 2);
  EXPECT_FALSE(where.first_by_default);
  // Without a number the first puzzle is taken, and its name still gets the :1. The same struct is
  // passed again, so first_by_default must change from false to true.
  ASSERT_TRUE(load_play_puzzle(path, err, status, &where));
  EXPECT_EQ(where.name, path + ":1");
  EXPECT_TRUE(where.first_by_default) << "so the game says which it plays";
  EXPECT_FALSE(load_play_puzzle(path + ":3", err, status));
  EXPECT_EQ(status, kExitUnchecked);
  // The stream is shared by the three loads, so the message is searched for instead of compared
  // whole.
  EXPECT_NE(err.str().find(": no such puzzle: " + path + " holds 2 puzzles, numbered from 1 to 2\n"),
            std::string::npos)
      << err.str();
}

TEST(PlayMode, GamesListsTheGamesKept) {
  TempFolder folder;
  std::ostringstream none;
  // The test never makes this folder: a missing one is listed as holding no games, not as an
  // error.
  write_games_list(folder.file("state"), none);
  EXPECT_EQ(none.str(), "no saved games in " + folder.file("state") + "\n");

  std::string message;
  Progress progress;
  // Indexes follow the letter order, so these are A and E. The 0 given to E is a placed digit like
  // any other: the list counts 2/10.
  progress.table.digit[0] = 5;
  progress.table.digit[4] = 0;
  progress.seconds_played = 95;
  progress.revealed = 1;
  // The third argument is the puzzle's path shown in the list. When it is empty, as in the save
  // below, the list shows (not recorded) and the puzzle's first line.
  ProgressStore(folder.path(), example_laid_out_lines(), "/home/ann/p.txt").save(progress, message);
  PuzzleLines other = example_laid_out_lines();
  // One changed letter makes this another puzzle, so its save stands beside the first game instead
  // of replacing it.
  other.line[kRow3Line][0] = 'K';
  ProgressStore(folder.path(), other, "").save(Progress{}, message);
  std::ostringstream listed;
  write_games_list(folder.path(), listed);
  // 95 seconds are shown as 1:35. The game saved second is expected on the first row.
  EXPECT_EQ(listed.str(),
            "letters  time      puzzle\n"
            "0/10     0:00      (not recorded) HEA x BG = DHJE\n"
            "2/10     1:35      /home/ann/p.txt (1 revealed)\n");
}

}  // namespace
}  // namespace lettercross
