// Games played on hints alone through the state functions, as the session
// plays them: `?` (the hint asked for and handed in), then `!`, again and
// again. On generated puzzles of every level each `!` changes the table and
// the game ends solved.
#include <gtest/gtest.h>

#include "explain/generated_table.hpp"
#include "play/example_game.hpp"

namespace lettercross {
namespace {

using testing::TablePuzzle;

// The hints a game on hints alone takes to be solved; -1 when one stalls.
int hints_to_solve(const PlayPuzzle& puzzle) {
  PlayState state;
  for (int hints = 0; hints < 100; ++hints) {
    if (is_solved(puzzle, state.table)) return hints;
    const PlayState shown = testing::type_keys(puzzle, state, "?");
    const PlayState applied = testing::type_keys(puzzle, shown, "!");
    if (applied.table == state.table) {
      ADD_FAILURE() << "hint " << hints + 1 << " changes nothing: " << shown.message;
      return -1;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const int digit = applied.table.digit[letter];
      if (digit != kUnset) EXPECT_EQ(digit, puzzle.solution[letter]) << kLetters[letter] << ": " << shown.message;
      EXPECT_EQ(applied.table.ruled_out[letter] & digit_bit(puzzle.solution[letter]), 0) << shown.message;
    }
    state = applied;
  }
  ADD_FAILURE() << "not solved after 100 hints";
  return -1;
}

TEST(HintGame, HintsAloneSolveGeneratedPuzzlesOfEveryLevel) {
  const std::vector<TablePuzzle> table = testing::generated_table({7, 11}, 150);
  for (const Difficulty level : {Difficulty::kEasy, Difficulty::kMedium, Difficulty::kHard, Difficulty::kExpert}) {
    EXPECT_GT(testing::rated(table, level), 3) << difficulty_name(level);
  }
  for (const TablePuzzle& made : table) {
    SCOPED_TRACE(testing::lines_text(made.lines));
    const PlayPuzzle puzzle = make_play_puzzle(made.grid, made.lines, made.solution);
    ASSERT_GT(hints_to_solve(puzzle), 0);
  }
}

TEST(HintGame, TheCarriesAHintShowsAreKeptAndHandedBack) {
  const PlayPuzzle puzzle = testing::example_game();
  PlayState state;
  bool carried = false;
  while (!is_solved(puzzle, state.table) && !carried) {
    state = testing::type_keys(puzzle, state, "?!");
    carried = state.carries != no_carry_facts();
  }
  ASSERT_TRUE(carried) << "some hint of the example rests on a carry";
  EXPECT_EQ(held_facts(state).carries, state.carries);
  EXPECT_EQ(testing::type_keys(puzzle, state, "u").carries, state.carries) << "carries are the solution's: undo keeps them";
}

}  // namespace
}  // namespace lettercross
