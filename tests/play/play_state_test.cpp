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

// Types keys into a game of the example puzzle and checks the state that comes back: the table of
// digits and pencil marks, the message, the undo history and the overlay. State is passed in and
// returned by value, so a test can keep one position and branch from it several times without the
// branches touching each other. Letters are numbered A to K without I, so J is 8 and K is 9, and
// those numbers index the digit table and are the bit positions in its given mask.
constexpr int kA = 0, kB = 1, kE = 4, kF = 5, kH = 7;
// Special keys are two bytes, a NUL and then a key code. The braces pick the list constructor;
// with parentheses the same arguments would mean zero copies of a character and give an empty
// string.
const std::string kUp = std::string{'\0', 72};
const std::string kDown = std::string{'\0', 80};
const std::string kDelete = std::string{'\0', 83};
const std::string kBackspaceKey(1, '\b');

class PlayStateTest : public ::testing::Test {
 protected:
  // Starts from an empty game unless a state is passed in, and each character of the string acts
  // as one key. Two-byte keys such as the arrows go through press_keys, which takes a list of
  // whole keys.
  PlayState type(const std::string& keys, PlayState state = {}) { return type_keys(puzzle, std::move(state), keys); }

  const PlayPuzzle puzzle = example_game();
};

// A letter key moves the selection and the digit after it goes to the selected letter, so "a5c7"
// is two selections and two digits.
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
  // The same digit looks different from each row: 5 is set in A's row and taken in B's, while 6,
  // held by nobody, stays open for B.
  EXPECT_EQ(cell_mark(state.table, kB, 5), CellMark::kTaken);
  EXPECT_EQ(cell_mark(state.table, kB, 6), CellMark::kOpen);
}

// Typing a digit that is in use is accepted and reported, so the player can sort the clash out
// from either side.
TEST_F(PlayStateTest, ADigitAnotherLetterHoldsIsAClashNotAMove) {
  const PlayState state = type("a5b5");
  EXPECT_EQ(state.table.digit[kA], 5) << "A keeps its digit";
  EXPECT_EQ(state.table.digit[kB], 5);
  EXPECT_TRUE(shares_digit(state.table, kA));
  EXPECT_TRUE(shares_digit(state.table, kB));
  EXPECT_FALSE(shares_digit(state.table, kE));
  EXPECT_EQ(state.message, "B = 5, but A = 5 too: two letters cannot share a digit");
  // One entry for A = 5 and one for B = 5; the clash adds none of its own.
  EXPECT_EQ(state.undo.size(), 2u);
  EXPECT_FALSE(shares_digit(type("u", state).table, kA)) << "one change, undone whole";
  // Clearing A leaves B alone with the 5, so B stops sharing although B itself was not touched.
  EXPECT_FALSE(shares_digit(type("a\b", state).table, kB)) << "clearing one ends the clash";
}

// The zero is refused before the table changes, so there is nothing to undo. The rule is about
// leading a number, not about zero itself: E takes 0.
TEST_F(PlayStateTest, ALeadingLetterIsNeverZero) {
  const PlayState state = type("h0");
  EXPECT_EQ(state.table.digit[kH], kUnset);
  EXPECT_EQ(state.message, "H cannot be 0: it leads HEA");
  EXPECT_TRUE(state.undo.empty()) << "a refused key changes nothing";
  EXPECT_EQ(type("e0").table.digit[kE], 0) << "E leads no number";
}

TEST_F(PlayStateTest, PencilMarksRuleADigitOutAndInAgain) {
  // x is a prefix that turns the next digit into a pencil mark, and the same keys again take the
  // mark off.
  PlayState state = type("fx3");
  EXPECT_EQ(cell_mark(state.table, kF, 3), CellMark::kRuledOut);
  EXPECT_EQ(state.table.digit[kF], kUnset) << "x3 does not set 3";
  EXPECT_EQ(state.message, "3 ruled out for F");

  // These calls work on copies, so the refused 3 leaves no trace in the state used below.
  EXPECT_EQ(type("3", state).message, "3 is ruled out for F; x3 rules it in again");
  EXPECT_EQ(type("3", state).table.digit[kF], kUnset);

  state = type("x3", state);
  EXPECT_EQ(cell_mark(state.table, kF, 3), CellMark::kOpen);
  // Ruling out and ruling in are each a change of their own, so taking a mark back lengthens the
  // history instead of shortening it.
  EXPECT_EQ(state.undo.size(), 2u);

  EXPECT_EQ(type("f9x9").table.digit[kF], 9) << "the set digit cannot be ruled out";
  EXPECT_TRUE(type("x", type("fx")).ruling_out) << "x again still waits for the digit";
  EXPECT_EQ(cell_mark(type("fxx3").table, kF, 3), CellMark::kRuledOut) << "x x 3 rules 3 out";
  EXPECT_EQ(cell_mark(type("fX3").table, kF, 3), CellMark::kRuledOut) << "X is x";
  // Were the x still pending after the a, the 3 would be ruled out for A instead of set.
  EXPECT_EQ(type("xa3").table.digit[kA], 3) << "a letter key takes the x back";

  const PlayState taken_back = type("fx\x1b");
  EXPECT_FALSE(taken_back.ruling_out);
  // Esc on its own quits, as a later test shows; a pending x uses it up first.
  EXPECT_FALSE(taken_back.quit) << "Esc takes a pending x back and leaves nothing";
  EXPECT_EQ(taken_back.message, "x taken back");
  // The literal is split because a hex escape takes in as many hex digits as follow: "\x1b3" would
  // be one character, not Esc and then 3.
  EXPECT_EQ(type("fx\x1b" "3").table.digit[kF], 3);
}

TEST_F(PlayStateTest, BackspaceAndDeleteClearTheSelectedLetter) {
  for (const std::string& key : {kBackspaceKey, kDelete}) {
    // After "a5b1" the selection is on B, so A has to be selected again before the clearing key.
    const PlayState state = press_keys(puzzle, type("a5b1"), {"a", key});
    EXPECT_EQ(state.table.digit[kA], kUnset);
    EXPECT_EQ(state.table.digit[kB], 1);
    // A second press finds A empty already, and an entry for it would make one later undo seem to
    // do nothing.
    EXPECT_EQ(press_keys(puzzle, state, {key}).undo.size(), state.undo.size()) << "clearing nothing is no change";
  }
}

// Walks the whole history back and compares each table on the way, so a step that restores too
// much or too little fails at its own number.
TEST_F(PlayStateTest, UndoAndRedoReachAThousandChangesBack) {
  PlayState state;
  std::vector<PlayTable> tables{state.table};
  // Pencil marks on B and digits for A in turn, each key a change.
  for (int change = 0; change < 1000; ++change) {
    // Even steps switch B's mark on 7 on or off. Odd steps give A the digits 1 to 9 in turn: step
    // 1 gives 1, step 17 gives 9, step 19 gives 1 again. Neighbouring digits differ, so each step
    // really changes the table.
    state = type(change % 2 == 0 ? "bx7" : std::string("a") + static_cast<char>('1' + change / 2 % 9), state);
    tables.push_back(state.table);
  }
  ASSERT_EQ(state.undo.size(), 1000u);
  // tables[n] is the position after n changes, so the first undo must give tables[999] and the
  // last one the empty tables[0].
  for (int back = 999; back >= 0; --back) {
    state = type("u", state);
    ASSERT_EQ(state.table, tables[back]) << "undo " << 1000 - back;
  }
  EXPECT_EQ(type("u", state).message, "nothing to undo");
  // Three redos from the start replay the mark on B, A = 1 and the mark taken off again, which is
  // tables[3].
  state = type("rrr", state);
  EXPECT_EQ(state.table, tables[3]);
  state = type("b2", state);
  EXPECT_EQ(type("r", state).message, "nothing to redo") << "a new change drops what was undone";

  PlayState deep;
  // One change more than the history holds, all on the same mark of A, the letter selected at the
  // start.
  for (int change = 0; change < 1001; ++change) deep = type("x7", deep);
  for (int back = 0; back < 1001; ++back) deep = type("u", deep);
  // The 1000 undos that still work end after the first change, where 7 is ruled out. A deeper
  // history would reach the empty table and fail here.
  EXPECT_NE(deep.table, PlayTable{}) << "the oldest change is forgotten beyond the history's depth";
}

// The message has a part for set digits and, once something is ruled out, a part for the marks. It
// gives counts but no letters, so that checking does not give the answer away.
TEST_F(PlayStateTest, VerifyCountsTheWrongDigitsAndMarksWithoutNamingThem) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"v", "no digit is set yet"},
      {"a5e0v", "all set digits are right"},
      {"a5e0f3v", "1 set digit is wrong"},
      {"a6e0f3v", "2 set digits are wrong"},
      // A5 B1 C7 ... : ruling out B's 1 is wrong, its 2 is right.
      {"a5bx2v", "all set digits are right; no digit ruled out is wrong"},
      {"a5bx1x2v", "all set digits are right; 1 digit ruled out is a letter's right digit"},
      {"bx1cx7x0v", "no digit is set yet; 2 digits ruled out are a letter's right digit"},
      {"a6bx1v", "1 set digit is wrong; 1 digit ruled out is a letter's right digit"},
  };
  // The keys are added to a failure because the cases share this one line.
  for (const auto& test : cases) EXPECT_EQ(type(test.keys).message, test.message) << test.keys;
}

// An equation is judged only when its last letter is set: without J row 1 stays open, and J = 8
// makes it 205 x 16 = 3280.
TEST_F(PlayStateTest, EquationsAreMarkedOnceAllTheirLettersAreSet) {
  // Row 1: HEA x BG = DHJE needs H E A B G D J.
  PlayState state = type("h2e0a5b1g6d3");
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kOpen);
  state = type("j8", state);
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kHolds);
  EXPECT_EQ(equation_mark(puzzle, state.table, 3), EquationMark::kOpen) << "Column 1 needs C";
  // D = 4 overwrites D = 3. The product is still 3280 but the right side now reads 4280, so the
  // mark turns from holds to fails.
  state = type("d4", state);
  EXPECT_EQ(equation_mark(puzzle, state.table, 0), EquationMark::kFails);
}

// A solved table is locked against digits, clearing, marks and hints, so a stray key cannot spoil
// it; undo opens it again.
TEST_F(PlayStateTest, TheFullSolutionIsSolvedAndThenOnlyUndoAndQuitAct) {
  PlayState state = type(kExampleSolutionKeys);
  ASSERT_TRUE(is_solved(puzzle, state.table));
  const PlayTable solved = state.table;
  EXPECT_EQ(type("a6b\bx3?!v", state).table, solved);
  EXPECT_FALSE(is_solved(puzzle, type("u", state).table));
  EXPECT_TRUE(type("q", state).quit);
  // All ten letters have a digit here, but K has 5 instead of 4. A full table is not enough to
  // count as solved.
  EXPECT_FALSE(is_solved(puzzle, type("k5", type("a5b1c7d3e0f9g6h2j8")).table)) << "an equation fails";
}

// Keys without a use are answered by name where they have one: z as itself, Enter as a word.
TEST_F(PlayStateTest, QuitAndEscLeaveAndOtherKeysGetAShortWord) {
  EXPECT_TRUE(type("q").quit);
  EXPECT_TRUE(type("\x1b").quit);
  EXPECT_FALSE(type("zw;").quit) << "other keys change nothing";
  EXPECT_EQ(type("zw;").table, PlayTable{});
  EXPECT_EQ(type("z").message, "z does nothing here; F1 or / shows the keys");
  EXPECT_EQ(type("\r").message, "Enter does nothing here; F1 or / shows the keys");
  // A two-byte key with code 0 has no name to show, so the message says "that key".
  EXPECT_EQ(press_keys(puzzle, {}, {std::string{'\0', 0}}).message, "that key does nothing here; F1 or / shows the keys");
}

// Right and Tab step forward, Left and Shift+Tab step back, and going back from A wraps round to
// K, letter 9.
TEST_F(PlayStateTest, ArrowsAndTabGoThroughTheLetters) {
  const std::string left{'\0', 75}, right{'\0', 77}, shift_tab{'\0', 15};
  EXPECT_EQ(press_keys(puzzle, {}, {right, right}).selected, 2);
  EXPECT_EQ(press_keys(puzzle, {}, {left}).selected, 9);
  EXPECT_EQ(type("\t\t\t").selected, 3);
  EXPECT_EQ(press_keys(puzzle, {}, {shift_tab}).selected, 9);
}

TEST_F(PlayStateTest, HelpMessagesAndPauseLieOverTheGameAndChangeNothingInIt) {
  const PlayState base = type("a5");
  const std::string f1{'\0', 59};
  for (const std::string& key : {f1, std::string("/")}) {
    const PlayState help = press_keys(puzzle, base, {key});
    EXPECT_EQ(help.overlay, Overlay::kHelp) << "F1 and / show the help";
    // Three steps down and one up leave the help scrolled by 2, and the arrows do not close it.
    const PlayState scrolled = press_keys(puzzle, help, {kDown, kDown, kDown, kUp});
    EXPECT_EQ(scrolled.scroll, 2);
    EXPECT_EQ(scrolled.overlay, Overlay::kHelp);
    // The key that closes an overlay is used up by closing it, which is why q does not also quit.
    const PlayState back = type("q", scrolled);
    EXPECT_EQ(back.overlay, Overlay::kNone) << "any other key goes back to the game";
    EXPECT_FALSE(back.quit) << "q leaves the help, not the game";
    EXPECT_EQ(back.table, base.table);
  }
  const PlayState messages = type("m", type("vz", base));
  EXPECT_EQ(messages.overlay, Overlay::kMessages);
  EXPECT_EQ(messages.scroll, 0) << "the messages open at their end";
  // Scroll counts backwards from the newest message, so Up raises it here, while in the help Down
  // does.
  EXPECT_EQ(press_keys(puzzle, messages, {kUp}).scroll, 1) << "Up goes back to older ones";

  for (const char* key : {"p", " "}) {
    const PlayState paused = type(key, base);
    EXPECT_EQ(paused.overlay, Overlay::kPaused) << key;
    // A is still selected, so a 7 that got through would turn A = 5 into A = 7.
    const PlayState going_on = type("7", paused);
    EXPECT_EQ(going_on.overlay, Overlay::kNone) << "any key goes on";
    EXPECT_EQ(going_on.table, base.table) << "the key that ends the pause does nothing else";
  }
  EXPECT_TRUE(type("\x0c").repaint) << "Ctrl+L draws the screen again";
}

TEST_F(PlayStateTest, RevealGivesTheSelectedLettersDigitAndCountsIt) {
  PlayState state = type("c=");
  EXPECT_EQ(state.table.digit[2], 7);
  // Bit n of given belongs to letter n, so a revealed C sets bit 2.
  EXPECT_NE(state.table.given & (1u << 2), 0u) << "told apart from one's own digits";
  EXPECT_EQ(state.revealed, 1);
  EXPECT_EQ(state.message, "C = 7 revealed (1 letter revealed in this game)");
  EXPECT_EQ(type("=", state).revealed, 1) << "a right digit is not revealed again";
  EXPECT_EQ(type("=", state).message, "C = 7 is right already");

  // A = 7 is wrong but does not clash with B = 1, so this message says nothing about it.
  state = type("a7b=", {});
  EXPECT_EQ(state.message, "B = 1 revealed (1 letter revealed in this game)");
  state = type("c=", state);
  EXPECT_EQ(state.revealed, 2);
  // Revealing C = 7 proves the 7 on A wrong, so the message may say so. A keeps its digit and the
  // two now clash.
  EXPECT_EQ(state.message, "C = 7 revealed (2 letters revealed in this game); so A = 7 is wrong");
  EXPECT_TRUE(shares_digit(state.table, kA));

  state = type("u", state);
  EXPECT_EQ(state.table.digit[2], kUnset) << "undone like any change";
  // The count lies outside the undo history; otherwise undo would wipe out the record of help
  // taken.
  EXPECT_EQ(state.revealed, 2) << "but still counted";
  EXPECT_EQ(type("c=\b7").table.given, 0u) << "a digit typed again after a reveal is one's own";
}

TEST_F(PlayStateTest, UndoRedoAndClearSayWhatChanged) {
  // Three changes: A = 5, then 3 and 4 ruled out for F. Undo takes them from the last to the first
  // and words each one as the change it makes.
  PlayState state = type("a5fx3x4");
  EXPECT_EQ(type("u", state).message, "undone: 4 ruled in again for F");
  EXPECT_EQ(type("uu", state).message, "undone: 3 ruled in again for F");
  EXPECT_EQ(type("uuu", state).message, "undone: A = 5 cleared");
  EXPECT_EQ(type("uuur", state).message, "redone: A = 5");
  EXPECT_EQ(type("uuurr", state).message, "redone: F \u2260 3");
  // Typing over a digit is one change, so undo goes straight back to 5 with no empty step between.
  EXPECT_EQ(type("a6u", state).message, "undone: A = 5 instead of 6");
  EXPECT_EQ(type("a\b", state).message, "A cleared");
  // Compares two tables directly, several changes apart, to show that the marks of one letter are
  // joined into one list.
  EXPECT_EQ(table_change_text(PlayTable{}, type("ax1x2x3").table), "A \u2260 1, 2, 3");
}

TEST_F(PlayStateTest, MessagesAreKeptToBeReadAgain) {
  const PlayState state = type("a5b5vzv");
  // Setting A = 5 leaves no message. Both verify results stay because the word about z stands
  // between them.
  ASSERT_EQ(state.messages.size(), 4u) << "the same message twice in a row is kept once";
  EXPECT_EQ(state.messages[0], "B = 5, but A = 5 too: two letters cannot share a digit");
  EXPECT_EQ(state.messages[1], "1 set digit is wrong");
  EXPECT_EQ(state.messages[2], "z does nothing here; F1 or / shows the keys");
  EXPECT_EQ(state.messages[3], "1 set digit is wrong");
  EXPECT_TRUE(type("x", state).messages.size() == 4u) << "the x prompt is not kept";
}

// Each ? works out a further step from the hint before it, and the hint carries the table it would
// lead to. The ! key copies that table into the game.
TEST_F(PlayStateTest, HintsGoOnStepByStepAndApplyOnlyWhatWasShown) {
  const PlayState first = type("?");
  ASSERT_FALSE(first.message.empty());
  ASSERT_TRUE(first.hint);
  EXPECT_EQ(first.table, PlayTable{}) << "a hint alone changes nothing";

  const PlayState second = type("?", first);
  EXPECT_NE(second.message, first.message) << "a second ? gives the next step";

  const PlayState applied = type("!", second);
  // Digits and marks are compared apart from the whole table, because applying also sets the given
  // bits checked below.
  EXPECT_EQ(applied.table.digit, second.hint->digit);
  EXPECT_EQ(applied.table.ruled_out, second.hint->ruled_out);
  // rfind with position 0 looks at the start of the text only, so this tests for a prefix.
  EXPECT_EQ(applied.message.rfind("hint applied: ", 0), 0u) << applied.message;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // The game started empty, so each digit now set came from the hint, and the given bits must
    // match the set digits exactly.
    EXPECT_EQ((applied.table.given & (1u << letter)) != 0, applied.table.digit[letter] != kUnset)
        << "the digits a hint gave are told apart";
  }
  EXPECT_EQ(type("u", applied).table, PlayTable{}) << "applying is one change";

  // Every digit a hint fixes is the solution's.
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (applied.table.digit[letter] != kUnset) {
      EXPECT_EQ(applied.table.digit[letter], puzzle.solution[letter]);
    }
  }
  EXPECT_EQ(type("!").message, "no hint to apply: ? asks for one");
}

// Each case has one wrong digit, some beside right ones: in "b1k3" B = 1 is right, so the claim
// must pick out K.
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
    // The sign for ruled out must be missing too, since a list of excluded digits would also give
    // the answer away.
    EXPECT_EQ(state.message.find("\u2260"), std::string::npos) << state.message;
    // Refuting a digit gives no table to go on to, so ! has nothing to apply.
    EXPECT_EQ(type("!", state).message, "no hint to apply: ? asks for one");
  }
}

}  // namespace
}  // namespace lettercross
