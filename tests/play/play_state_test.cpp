// Each key's effect on the game's state, on the example puzzle.
#include "play/play_state.hpp"

#include <gtest/gtest.h>

#include "explain/clash_words.hpp"
#include "play/example_game.hpp"

namespace lettercross {
namespace {

using testing::example_game;
using testing::kExampleSolutionKeys;
using testing::press_keys;
using testing::type_keys;

constexpr int kA = 0, kB = 1, kE = 4, kF = 5, kH = 7;
const std::string kUp = std::string{'\0', 72};
const std::string kDown = std::string{'\0', 80};
const std::string kDelete = std::string{'\0', 83};
const std::string kBackspaceKey(1, '\b');

class PlayStateTest : public ::testing::Test {
 protected:
  PlayState type(const std::string& keys, PlayState state = {}) { return type_keys(puzzle, std::move(state), keys); }

  const PlayPuzzle puzzle = example_game();
};

TEST_F(PlayStateTest, LetterKeysAndArrowsSelectDigitsSet) {
  EXPECT_EQ(type("c").selected, 2);
  EXPECT_EQ(type("C").selected, 2) << "either case";
  EXPECT_EQ(type("ci").selected, 2) << "there is no letter I";
  EXPECT_EQ(type("k").selected, 9);
  EXPECT_EQ(press_keys(puzzle, {}, {kUp}).selected, 9) << "Up from A wraps to K";
  EXPECT_EQ(press_keys(puzzle, type("k"), {kDown}).selected, 0);

  const PlayState state = type("a5c7");
  EXPECT_EQ(state.table.digit[kA], 5);
  EXPECT_EQ(state.table.digit[2], 7);
  EXPECT_EQ(cell_mark(state.table, kA, 5), CellMark::kSet);
  EXPECT_EQ(cell_mark(state.table, kB, 5), CellMark::kTaken);
  EXPECT_EQ(cell_mark(state.table, kB, 6), CellMark::kOpen);
}

TEST_F(PlayStateTest, ADigitAnotherLetterHoldsMovesToTheSelectedOne) {
  const PlayState state = type("a5b5");
  EXPECT_EQ(state.table.digit[kA], kUnset);
  EXPECT_EQ(state.table.digit[kB], 5);
  EXPECT_EQ(state.message, "5 moved from A to B");
  EXPECT_EQ(state.undo.size(), 2u);
  EXPECT_EQ(type("u", state).table.digit[kA], 5) << "one change, undone whole";
}

TEST_F(PlayStateTest, ALeadingLetterIsNeverZero) {
  const PlayState state = type("h0");
  EXPECT_EQ(state.table.digit[kH], kUnset);
  EXPECT_EQ(state.message, "H cannot be 0: it leads HEA");
  EXPECT_TRUE(state.undo.empty()) << "a refused key changes nothing";
  EXPECT_EQ(type("e0").table.digit[kE], 0) << "E leads no number";
}

TEST_F(PlayStateTest, PencilMarksRuleADigitOutAndInAgain) {
  PlayState state = type("fx3");
  EXPECT_EQ(cell_mark(state.table, kF, 3), CellMark::kRuledOut);
  EXPECT_EQ(state.table.digit[kF], kUnset) << "x3 does not set 3";
  EXPECT_EQ(state.message, "3 ruled out for F");

  EXPECT_EQ(type("3", state).message, "3 is ruled out for F; x3 rules it in again");
  EXPECT_EQ(type("3", state).table.digit[kF], kUnset);

  state = type("x3", state);
  EXPECT_EQ(cell_mark(state.table, kF, 3), CellMark::kOpen);
  EXPECT_EQ(state.undo.size(), 2u);

  EXPECT_EQ(type("f9x9").table.digit[kF], 9) << "the set digit cannot be ruled out";
  EXPECT_EQ(type("x", type("fx")).ruling_out, false) << "x again takes the x back";
  EXPECT_EQ(type("xa3").table.digit[kA], 3) << "a letter key takes the x back";
}

TEST_F(PlayStateTest, BackspaceAndDeleteClearTheSelectedLetter) {
  for (const std::string& key : {kBackspaceKey, kDelete}) {
    const PlayState state = press_keys(puzzle, type("a5b1"), {"a", key});
    EXPECT_EQ(state.table.digit[kA], kUnset);
    EXPECT_EQ(state.table.digit[kB], 1);
    EXPECT_EQ(press_keys(puzzle, state, {key}).undo.size(), state.undo.size()) << "clearing nothing is no change";
  }
}

TEST_F(PlayStateTest, UndoAndRedoReachAThousandChangesBack) {
  PlayState state;
  std::vector<PlayTable> tables{state.table};
  // Pencil marks on B and digits for A in turn, each key a change.
  for (int change = 0; change < 1000; ++change) {
    state = type(change % 2 == 0 ? "bx7" : std::string("a") + static_cast<char>('1' + change / 2 % 9), state);
    tables.push_back(state.table);
  }
  ASSERT_EQ(state.undo.size(), 1000u);
  for (int back = 999; back >= 0; --back) {
    state = type("u", state);
    ASSERT_EQ(state.table, tables[back]) << "undo " << 1000 - back;
  }
  EXPECT_EQ(type("u", state).message, "nothing to undo");
  state = type("rrr", state);
  EXPECT_EQ(state.table, tables[3]);
  state = type("b2", state);
  EXPECT_EQ(type("r", state).message, "nothing to redo") << "a new change drops what was undone";

  PlayState deep;
  for (int change = 0; change < 1001; ++change) deep = type("x7", deep);
  for (int back = 0; back < 1001; ++back) deep = type("u", deep);
  EXPECT_NE(deep.table, PlayTable{}) << "the oldest change is forgotten beyond the history's depth";
}

TEST_F(PlayStateTest, VerifyCountsTheWrongDigitsWithoutNamingThem) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"v", "no digit is set yet"},
      {"a5e0v", "all set digits are right"},
      {"a5e0f3v", "1 set digit is wrong"},
      {"a6e0f3v", "2 set digits are wrong"},
  };
  for (const auto& test : cases) EXPECT_EQ(type(test.keys).message, test.message) << test.keys;
}

TEST_F(PlayStateTest, EquationsAreMarkedOnceAllTheirLettersAreSet) {
  // Row 1: HEA x BG = DHJE needs H E A B G D J.
  PlayState state = type("h2e0a5b1g6d3");
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kOpen);
  state = type("j8", state);
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kHolds);
  EXPECT_EQ(equation_mark(puzzle, state.table, 3), EquationMark::kOpen) << "Column 1 needs C";
  state = type("d4", state);
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kFails);
}

TEST_F(PlayStateTest, TheFullSolutionIsSolvedAndThenOnlyUndoAndQuitAct) {
  PlayState state = type(kExampleSolutionKeys);
  ASSERT_TRUE(is_solved(puzzle, state.table));
  const PlayTable solved = state.table;
  EXPECT_EQ(type("a6b\bx3?!v", state).table, solved);
  EXPECT_FALSE(is_solved(puzzle, type("u", state).table));
  EXPECT_TRUE(type("q", state).quit);
  EXPECT_FALSE(is_solved(puzzle, type("k5", type("a5b1c7d3e0f9g6h2j8")).table)) << "an equation fails";
}

TEST_F(PlayStateTest, QuitAndEscLeave) {
  EXPECT_TRUE(type("q").quit);
  EXPECT_TRUE(type("\x1b").quit);
  EXPECT_FALSE(type("zw;").quit) << "other keys are ignored";
  EXPECT_EQ(type("zw;").table, PlayTable{});
}

TEST_F(PlayStateTest, HintsGoOnStepByStepAndApplyOnlyWhatWasShown) {
  const PlayState first = type("?");
  ASSERT_FALSE(first.message.empty());
  ASSERT_TRUE(first.hint);
  EXPECT_EQ(first.table, PlayTable{}) << "a hint alone changes nothing";

  const PlayState second = type("?", first);
  EXPECT_NE(second.message, first.message) << "a second ? gives the next step";

  const PlayState applied = type("!", second);
  EXPECT_EQ(applied.table, *second.hint);
  EXPECT_EQ(applied.message, "hint applied");
  EXPECT_EQ(type("u", applied).table, PlayTable{}) << "applying is one change";

  // Every digit a hint fixes is the solution's.
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (applied.table.digit[letter] != kUnset) {
      EXPECT_EQ(applied.table.digit[letter], puzzle.solution[letter]);
    }
  }
  EXPECT_EQ(type("!").message, "no hint to apply: ? asks for one");
}

TEST_F(PlayStateTest, AHintOnAWrongDigitSaysWhichWithoutTheRightOne) {
  struct Case {
    const char* keys;  // the digits set, then ?
    const char* claim;
  };
  const Case cases[] = {
      {"f3?", "F = 3 cannot hold"},
      {"a4?", "A = 4 cannot hold"},
      {"a5e0g7?", "G = 7 cannot hold"},
      {"b1k3?", "K = 3 cannot hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const PlayState state = type(c.keys);
    // No digit of any other letter, not even one that follows from the wrong one.
    EXPECT_TRUE(testing::refutes_without_telling(state.message, c.claim, c.keys));
    EXPECT_EQ(state.message.find("\u2260"), std::string::npos) << state.message;
    EXPECT_EQ(type("!", state).message, "no hint to apply: ? asks for one");
  }
}

}  // namespace
}  // namespace lettercross
