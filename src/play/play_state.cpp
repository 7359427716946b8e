/*
 * Turns a key into the game's next state, with no clock, file or terminal read. press_key hands
 * the key to an open overlay or to the game. Digits and pencil marks enter the table through
 * change_table, which fills the undo history; undo and redo walk it through move_in_history. A
 * hint takes two steps: `?` raises a flag for the session, whose answer show_hint gathers in a
 * second table beside the player's, and `!` puts that table in place. Cell marks, equation marks
 * and the solved test are worked out from the table at every call, so there is no stored result to
 * refresh.
 */
#include "play/play_state.hpp"

#include <algorithm>
#include <cctype>

#include "console/key_decoder.hpp"

namespace lettercross {
namespace {

// The scan codes of the keys the game looks at besides characters.
constexpr char kScanUp = 72;
constexpr char kScanDown = 80;
constexpr char kScanLeftArrow = kScanLeft;
constexpr char kScanRight = 77;
constexpr char kScanDelete = 83;
constexpr char kScanF1 = 59;
constexpr char kScanShiftTab = 15;
constexpr char kScanHome = 71;
constexpr char kScanEnd = 79;
constexpr char kScanPageUp = 73;
constexpr char kScanPageDown = 81;
constexpr char kTab = '\t';
constexpr char kCtrlL = '\x0c';
// Lines a Page Up or Page Down scrolls the help or the messages.
constexpr int kPageLines = 10;

// Such a key is two bytes, a zero and the scan code. The length tests here and in is_key keep the
// two kinds apart: Up is 72, which is also the character 'H', and must not select the letter H.
bool is_scan(const std::string& key, char scan) { return key.size() == 2 && key[0] == '\0' && key[1] == scan; }

std::string letter_name(int letter) { return std::string(1, kLetters[letter]); }

// The letter a key selects (a-k without i, either case), or -1.
int selected_letter(const std::string& key) {
  // A scan code or a multi-byte character is no letter. The cast below is needed because toupper
  // is undefined for negative values, which a plain char above 127 can have.
  if (key.size() != 1) return -1;
  return letter_index(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
}

int digit_of(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1; }

std::string digit_name(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

bool is_key(const std::string& key, char c) { return key.size() == 1 && key[0] == c; }

// The key as the player knows it, for the word on a key that does nothing.
std::string key_name(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') return "that key";
  if (key.size() != 1) return "that key";
  const auto c = static_cast<unsigned char>(key[0]);
  if (c == '\r' || c == '\n') return "Enter";
  if (c == ' ') return "Space";
  // Control characters count from Ctrl+A = 1, so 24 gives 'A' + 23, "Ctrl+X". Enter is tested
  // before this, or 13 would be named Ctrl+M.
  if (c < 0x20) return std::string("Ctrl+") + static_cast<char>('A' + c - 1);
  if (c >= 0x80) return "that key";
  return key;
}

// The first number a letter leads, "HEA"; "" when it leads none.
std::string number_led_by(const PlayPuzzle& puzzle, int letter) {
  for (const NumberView& number : puzzle.view.number) {
    // The codes are right-aligned in four places: a number of length 3 starts at code[1]. With
    // length 0 the index would be 4, past the last place, hence the test before it.
    if (number.length > 0 && number.code[4 - number.length] == letter) return number.text;
  }
  return "";
}

// Records a change: the table before it can be undone, nothing undone can be
// redone any more, and hints start again from the new table.
PlayState& change_table(PlayState& state, const PlayTable& next) {
  // The old table has to be stored before it is overwritten below. When the history grows to 1001
  // tables, the oldest is dropped from the front.
  state.undo.push_back(state.table);
  if (state.undo.size() > kHistoryDepth) state.undo.erase(state.undo.begin());
  state.redo.clear();
  state.table = next;
  state.hint.reset();
  return state;
}

// A refusal returns before change_table is reached, so the table, the redo history and the hints
// stay as they were. The session saves when the table differs, so a refused digit causes no save
// either.
PlayState& set_digit(const PlayPuzzle& puzzle, PlayState& state, int digit) {
  const int letter = state.selected;
  const std::string name = letter_name(letter);
  if (state.table.digit[letter] == digit) return state;
  if (digit == 0 && puzzle.grid.lead.flag[letter] != 0) {
    state.message = name + " cannot be 0: it leads " + number_led_by(puzzle, letter);
    return state;
  }
  // Together with the refusal in toggle_ruled_out, this keeps a letter's own digit out of its
  // ruled-out set; reveal and show_hint keep the same rule by removing the mark.
  if ((state.table.ruled_out[letter] & digit_bit(digit)) != 0) {
    state.message = digit_name(digit) + " is ruled out for " + name + "; x" + digit_name(digit) + " rules it in again";
    return state;
  }
  PlayTable next = state.table;
  next.digit[letter] = digit;
  // The digit is now the player's own, so the letter's given bit goes: for letter 2 the mask is
  // ~4, which leaves the other bits alone. The cast narrows the result back to 16 bits.
  next.given &= static_cast<std::uint16_t>(~(1u << letter));
  // A digit set without a clash has no message, and the answer to an earlier key must not stay on
  // the line.
  state.message.clear();
  // A digit another letter holds stays there too: both are shown as a
  // clash, and the player decides which one is wrong.
  std::string holders;
  for (int other = 0; other < kLetterCount; ++other) {
    // Several holders are joined: with C and F at 5, typing 5 for A says "A = 5, but C and F = 5
    // too".
    if (other != letter && next.digit[other] == digit) holders += (holders.empty() ? "" : " and ") + letter_name(other);
  }
  if (!holders.empty()) {
    state.message = name + " = " + digit_name(digit) + ", but " + holders + " = " + digit_name(digit) +
                    " too: two letters cannot share a digit";
  }
  return change_table(state, next);
}

PlayState& toggle_ruled_out(PlayState& state, int digit) {
  const int letter = state.selected;
  const std::string name = letter_name(letter);
  const char digit_char = static_cast<char>('0' + digit);
  // Ruling out the digit the letter holds would make the table contradict itself, so it is refused
  // with no undo entry. A letter set to some other digit can still be marked.
  if (state.table.digit[letter] == digit) {
    state.message = name + " is set to " + digit_char + "; clear it first to rule " + digit_char + " out";
    return state;
  }
  PlayTable next = state.table;
  // The exclusive or flips one bit, so the same key rules out and in again: for digit 3 an empty
  // set becomes 8, then 0. The new bit, read on the next line, chooses the wording.
  next.ruled_out[letter] ^= digit_bit(digit);
  const bool out = (next.ruled_out[letter] & digit_bit(digit)) != 0;
  state.message = std::string(1, digit_char) + (out ? " ruled out for " : " ruled in again for ") + name;
  return change_table(state, next);
}

PlayState& clear_digit(PlayState& state) {
  // Clearing an empty letter is no change: it must not take an undo step or empty the redo
  // history.
  if (state.table.digit[state.selected] == kUnset) return state;
  PlayTable next = state.table;
  next.digit[state.selected] = kUnset;
  next.given &= static_cast<std::uint16_t>(~(1u << state.selected));
  state.message = letter_name(state.selected) + " cleared";
  return change_table(state, next);
}

// `=`: the selected letter's digit from the solution, as the dialogue's
// hint shows a letter; counted for the summary, and undone like any change.
PlayState& reveal(const PlayPuzzle& puzzle, PlayState& state) {
  const int letter = state.selected;
  const int digit = puzzle.solution[letter];
  const std::string shown = letter_name(letter) + " = " + digit_name(digit);
  // A letter that is right already is neither counted nor marked as given, so asking about it
  // costs the player nothing.
  if (state.table.digit[letter] == digit) {
    state.message = shown + " is right already";
    return state;
  }
  PlayTable next = state.table;
  next.digit[letter] = digit;
  // The player may have ruled out the right digit; that mark must go, or the letter would hold a
  // digit it also excludes.
  next.ruled_out[letter] &= static_cast<DigitSet>(~digit_bit(digit));
  next.given |= static_cast<std::uint16_t>(1u << letter);
  // The count is not part of PlayTable, so undo takes the digit back but not the count.
  ++state.revealed;
  state.message = shown + " revealed (" + std::to_string(state.revealed) +
                  (state.revealed == 1 ? " letter" : " letters") + " revealed in this game)";
  for (int other = 0; other < kLetterCount; ++other) {
    // A letter already holding this digit must be wrong, as two letters cannot share one. It is
    // named in the message but left for the player to change.
    if (other != letter && next.digit[other] == digit) {
      state.message += "; so " + letter_name(other) + " = " + digit_name(digit) + " is wrong";
    }
  }
  return change_table(state, next);
}

// The letters a hint's `!` set are marked as given, as a reveal's are.
PlayState& mark_given_digits(PlayState& state, const PlayTable& before) {
  // An unchanged table means apply_hint found nothing to apply, and its message has to stay.
  if (state.table == before) return state;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // The digit must differ from the one before, so digits the player had set are not marked as
    // given. The bits go into the current table after change_table has stored the old one, so one
    // undo takes back both digits and bits.
    if (state.table.digit[letter] != kUnset && state.table.digit[letter] != before.digit[letter]) {
      state.table.given |= static_cast<std::uint16_t>(1u << letter);
    }
  }
  state.message = "hint applied: " + table_change_text(before, state.table);
  return state;
}

// Undo and redo are one move between the two histories: the table now goes
// on `keep`, the last of `take` comes back.
PlayState& move_in_history(PlayState& state, std::vector<PlayTable>& take, std::vector<PlayTable>& keep,
                           const char* nothing_left, const char* done) {
  // With nothing to take back, this returns before the hint is dropped, so a hint on show can
  // still be applied.
  if (take.empty()) {
    state.message = nothing_left;
    return state;
  }
  const PlayTable before = state.table;
  // One table goes on `keep` for each one taken off `take`, so the two histories keep their joint
  // length and need no limit here. Whole tables are swapped, which brings marks and given bits
  // back with the digits.
  keep.push_back(state.table);
  state.table = take.back();
  take.pop_back();
  state.hint.reset();
  const std::string change = table_change_text(before, state.table);
  // The change text is empty when the tables differ just in what it leaves out, such as a mark on
  // a letter that has a digit; then the message is "undone" alone.
  state.message = std::string(done) + (change.empty() ? "" : ": " + change);
  return state;
}

PlayState& undo(PlayState& state) { return move_in_history(state, state.undo, state.redo, "nothing to undo", "undone"); }

PlayState& redo(PlayState& state) { return move_in_history(state, state.redo, state.undo, "nothing to redo", "redone"); }

std::string count_text(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// `v`: how many set digits are wrong, and how many digits ruled out are a
// letter's right one, never which.
PlayState& verify(const PlayPuzzle& puzzle, PlayState& state) {
  int set = 0;
  int wrong = 0;
  int marks = 0;
  int wrong_marks = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    for (int digit = 0; digit < 10; ++digit) {
      if ((state.table.ruled_out[letter] & digit_bit(digit)) == 0) continue;
      ++marks;
      if (digit == puzzle.solution[letter]) ++wrong_marks;
    }
    // Marks count for unset letters too, so this skip has to come after the loop over the digits.
    if (state.table.digit[letter] == kUnset) continue;
    ++set;
    if (state.table.digit[letter] != puzzle.solution[letter]) ++wrong;
  }
  if (set == 0) {
    state.message = "no digit is set yet";
  } else if (wrong == 0) {
    state.message = "all set digits are right";
  } else {
    state.message = count_text(wrong, "set digit is wrong", "set digits are wrong");
  }
  // Without pencil marks this half is left out. With three digits set, one of them wrong, and two
  // marks, both justified, the whole reads "1 set digit is wrong; no digit ruled out is wrong".
  if (marks > 0) {
    state.message += wrong_marks == 0 ? "; no digit ruled out is wrong"
                                      : "; " + count_text(wrong_marks, "digit ruled out is", "digits ruled out are") +
                                            " a letter's right digit";
  }
  return state;
}

PlayState& apply_hint(PlayState& state) {
  // The hint table can equal the player's when the hints shown gave nothing but carries. Applying
  // it would add an undo step that changes nothing.
  if (!state.hint || *state.hint == state.table) {
    state.message = "no hint to apply: ? asks for one";
    return state;
  }
  const PlayTable next = *state.hint;
  change_table(state, next);
  state.message = "hint applied";
  return state;
}

}  // namespace

PlayPuzzle make_play_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, const DigitTable& solution) {
  PlayPuzzle puzzle{grid, lines, view_grid(grid, lines), {}};
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // The digits have to be 0 to 9: reveal and verify use them as they are, for a character and
    // for a bit in a set.
    puzzle.solution[letter] = static_cast<int>(solution.digit[letter]);
  }
  return puzzle;
}

namespace {

// The help and the messages screens: keys scroll them, any other closes.
PlayState& press_on_overlay(PlayState& state, const std::string& key) {
  // Whichever key ends the pause is used up by it, so q or Esc here resumes the game and does not
  // leave it.
  if (state.overlay == Overlay::kPaused) {
    state.overlay = Overlay::kNone;
    state.message = "the clock runs again";
    return state;
  }
  // The help counts lines down from its top, the messages up from their end.
  const int down = state.overlay == Overlay::kHelp ? 1 : -1;
  // Lines are counted down the screen, and `down` turns them into the overlay's own direction. In
  // the messages, Up gives -1 * -1 = 1, one line further from their end.
  int lines = 0;
  if (is_scan(key, kScanDown) || is_key(key, 'j')) lines = 1;
  if (is_scan(key, kScanUp) || is_key(key, 'k')) lines = -1;
  if (is_scan(key, kScanPageDown) || is_key(key, ' ')) lines = kPageLines;
  if (is_scan(key, kScanPageUp)) lines = -kPageLines;
  if (is_scan(key, kScanHome) || is_scan(key, kScanEnd)) {
    const bool to_top = is_scan(key, kScanHome);
    // Zero is the top of the help but the end of the messages, so Home gives 0 in the first and
    // the large value in the second. That value stands for the far end: drawing cuts it to what
    // the size allows.
    state.scroll = to_top == (down == 1) ? 0 : 100000;
    return state;
  }
  // The closing key does nothing else: q closes the help and has to be pressed again to leave the
  // game.
  if (lines == 0) {
    state.overlay = Overlay::kNone;
    state.scroll = 0;
    return state;
  }
  // The lower bound is kept here. The upper one depends on the window size, which this state does
  // not know, so the session applies it after drawing.
  state.scroll = std::max(0, state.scroll + lines * down);
  return state;
}

bool is_help_key(const std::string& key) { return is_scan(key, kScanF1) || is_key(key, '/'); }

// The keys that mean the same in every state of the game, solved or not:
// leaving, the help, the messages, the pause and drawing again.
bool press_everywhere(PlayState& state, const std::string& key) {
  if (is_key(key, 'q') || is_key(key, kEscape)) {
    state.quit = true;
  } else if (is_help_key(key)) {
    state.overlay = Overlay::kHelp;
  } else if (is_key(key, 'm')) {
    state.overlay = Overlay::kMessages;
  } else if (is_key(key, 'p') || is_key(key, ' ')) {
    state.overlay = Overlay::kPaused;
  } else if (is_key(key, kCtrlL)) {
    state.repaint = true;
  } else {
    return false;
  }
  // An overlay opens at its resting place, the top of the help or the latest messages, whatever
  // was scrolled before.
  state.scroll = 0;
  return true;
}

// Up, Left and Shift+Tab select the letter before; Down, Right and Tab the
// one after.
int letter_step(const std::string& key) {
  // A step back is written as a step forward by one less than the letter count, so the sum stays
  // positive under %: with ten letters, letter 0 goes to 9 % 10 = 9.
  if (is_scan(key, kScanUp) || is_scan(key, kScanLeftArrow) || is_scan(key, kScanShiftTab)) return kLetterCount - 1;
  if (is_scan(key, kScanDown) || is_scan(key, kScanRight) || is_key(key, kTab)) return 1;
  return 0;
}

PlayState press_in_game(const PlayPuzzle& puzzle, PlayState state, const std::string& key, bool ruling_out) {
  // This must come before press_everywhere, where Esc leaves the game.
  if (ruling_out && is_key(key, kEscape)) {
    state.message = "x taken back";
    return state;
  }
  if (press_everywhere(state, key)) return state;
  if (is_solved(puzzle, state.table)) {
    // Only taking back the last move means anything now.
    if (is_key(key, 'u')) return undo(state);
    state.message = "the puzzle is solved: u takes a digit back, q leaves";
    return state;
  }
  // Letters are tested before the commands below, so a new command on one of the letters a to k
  // would not be reached here.
  if (const int letter = selected_letter(key); letter >= 0) {
    state.selected = letter;
    return state;
  }
  if (const int step = letter_step(key); step != 0) {
    state.selected = (state.selected + step) % kLetterCount;
    return state;
  }
  if (const int digit = digit_of(key); digit >= 0) {
    // The refusal of a ruled-out digit sits in set_digit, so after `x` the same digit key can
    // still rule it in again.
    return ruling_out ? toggle_ruled_out(state, digit) : set_digit(puzzle, state, digit);
  }
  if (is_key(key, 'x') || is_key(key, 'X')) {
    // Pressed again it still waits for the digit: only Esc takes it back.
    state.ruling_out = true;
    state.message = "x: which digit to rule out or in for " + letter_name(state.selected) + "? (Esc: none)";
    return state;
  }
  if (key == std::string(1, kBackspace) || is_scan(key, kScanDelete)) return clear_digit(state);
  if (is_key(key, 'u')) return undo(state);
  if (is_key(key, 'r')) return redo(state);
  if (is_key(key, 'v')) return verify(puzzle, state);
  if (is_key(key, '=')) return reveal(puzzle, state);
  if (key == "?") {
    // The engine is asked outside this pure state; its answer comes back
    // through show_hint.
    state.hint_wanted = true;
    return state;
  }
  if (key == "!") {
    // apply_hint changes the state in place, so the copy has to be taken first for
    // mark_given_digits to compare with.
    const PlayTable before = state.table;
    return mark_given_digits(apply_hint(state), before);
  }
  state.message = key_name(key) + " does nothing here; F1 or / shows the keys";
  return state;
}

}  // namespace

PlayState press_key(const PlayPuzzle& puzzle, PlayState state, const std::string& key) {
  const bool ruling_out = state.ruling_out;
  // `x` holds for one key: the flag is read, then cleared before the key acts, and pressing x
  // again sets it anew. An arrow or a letter after x does its usual work and ends the wait.
  state.ruling_out = false;
  if (state.overlay != Overlay::kNone) {
    // Keys on an overlay skip keep_message, so the word that the clock runs again is not added to
    // the messages.
    press_on_overlay(state, key);
    return state;
  }
  state = press_in_game(puzzle, std::move(state), key, ruling_out);
  keep_message(state);
  return state;
}

void keep_message(PlayState& state) {
  // The question `x` asks is a prompt, not an answer, and is left out while it waits for its
  // digit.
  if (state.message.empty() || state.ruling_out) return;
  // Keys that leave the message alone, such as the arrows, come through here too and would store
  // it again. Just the last entry is compared, so a message that returns after another one is kept
  // twice.
  if (!state.messages.empty() && state.messages.back() == state.message) return;
  state.messages.push_back(state.message);
  if (state.messages.size() > kMessagesKept) state.messages.erase(state.messages.begin());
}

std::string table_change_text(const PlayTable& before, const PlayTable& after) {
  std::vector<std::string> changes;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const std::string name = letter_name(letter);
    const int was = before.digit[letter];
    const int now = after.digit[letter];
    if (was != now) {
      if (now == kUnset) {
        changes.push_back(name + " = " + digit_name(was) + " cleared");
      } else if (was == kUnset) {
        changes.push_back(name + " = " + digit_name(now));
      } else {
        changes.push_back(name + " = " + digit_name(now) + " instead of " + digit_name(was));
      }
    }
    const auto digits_text = [](DigitSet set) {
      std::string text;
      for (int digit = 0; digit < 10; ++digit) {
        if ((set & digit_bit(digit)) != 0) text += (text.empty() ? "" : ", ") + digit_name(digit);
      }
      return text;
    };
    // Marks new in `after`, and on the next line those gone from it. From {3} to {3, 7} the sets
    // are 8 and 136: 136 & ~8 = 128, so 7 was ruled out, and 8 & ~136 = 0, so nothing came back.
    const auto out = static_cast<DigitSet>(after.ruled_out[letter] & ~before.ruled_out[letter]);
    const auto in = static_cast<DigitSet>(before.ruled_out[letter] & ~after.ruled_out[letter]);
    // Marks of a letter that has a digit are not shown, nor said.
    if (now != kUnset) continue;
    if (out != 0) changes.push_back(name + " \u2260 " + digits_text(out));
    if (in != 0) changes.push_back(digits_text(in) + " ruled in again for " + name);
  }
  std::string text;
  for (std::size_t i = 0; i < changes.size(); ++i) text += (i == 0 ? "" : ", ") + changes[i];
  return text;
}

bool shares_digit(const PlayTable& table, int letter) {
  // Unset letters all hold -1 and would otherwise count as sharing a digit with one another.
  if (table.digit[letter] == kUnset) return false;
  for (int other = 0; other < kLetterCount; ++other) {
    if (other != letter && table.digit[other] == table.digit[letter]) return true;
  }
  return false;
}

HeldFacts held_facts(const PlayState& state) {
  // value_or returns a copy, which this reference keeps alive to the end of the function. Starting
  // from the hint table lets a second `?` build on the first.
  const PlayTable& table = state.hint.value_or(state.table);
  HeldFacts held = lettercross::held_facts(table.digit, table.ruled_out);
  held.carries = state.carries;
  return held;
}

PlayState show_hint(PlayState state, const Step& hint) {
  // The session looks at this flag after each key; left set, it would fetch another hint for
  // whatever key came next.
  state.hint_wanted = false;
  state.message = hint.text;
  // press_key has finished by the time the hint arrives, so the hint's text has to be added to the
  // messages here.
  keep_message(state);
  // A contradiction has nothing to add to the table: its words are shown, and an earlier hint
  // stays ready for `!`.
  if (hint.rule == Rule::kContradiction) return state;
  PlayTable extended = state.hint.value_or(state.table);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // A digit the hint fixes replaces what the letter held and removes its mark. Exclusions go
    // just to letters still without a digit, since marks beside a digit are not shown.
    if (hint.fixed[letter] != kUnset) {
      extended.digit[letter] = hint.fixed[letter];
      extended.ruled_out[letter] &= static_cast<DigitSet>(~digit_bit(hint.fixed[letter]));
    } else if (extended.digit[letter] == kUnset) {
      extended.ruled_out[letter] |= hint.excluded[letter];
    }
  }
  for (const CarryFact& fact : hint.carries) {
    // Carries go straight into the state, not into the hint table, so dropping the hint at the
    // next change does not lose them.
    state.carries[static_cast<std::size_t>(fact.equation)][static_cast<std::size_t>(fact.place)] =
        static_cast<signed char>(fact.carry);
  }
  state.hint = extended;
  return state;
}

CellMark cell_mark(const PlayTable& table, int letter, int digit) {
  // The order decides between marks that both apply. The letter's own digit comes first, even in a
  // clash; a digit held elsewhere is taken even if this letter has it ruled out. With A = 5, the
  // cell for B and 5 is kTaken.
  if (table.digit[letter] == digit) return CellMark::kSet;
  for (int other = 0; other < kLetterCount; ++other) {
    if (table.digit[other] == digit) return CellMark::kTaken;
  }
  return (table.ruled_out[letter] & digit_bit(digit)) != 0 ? CellMark::kRuledOut : CellMark::kOpen;
}

EquationMark equation_mark(const PlayPuzzle& puzzle, const PlayTable& table, int equation) {
  const EquationView& eq = puzzle.view.equation[equation];
  // One place more than there are letters: padding in front of a short number has its own code,
  // which reads as 0, so short and long numbers go through the same steps.
  std::array<int, kLetterCount + 1> digits{};
  for (int letter = 0; letter < kLetterCount; ++letter) digits[letter] = table.digit[letter];
  digits[kPaddingZero] = 0;
  for (const int index : {eq.left, eq.right, eq.result}) {
    for (const LetterCode code : puzzle.view.number[index].code) {
      // Returning here keeps the -1 of an unset letter out of the arithmetic below. Padding
      // passes, as its digit is 0.
      if (digits[code] == kUnset) return EquationMark::kOpen;
    }
  }
  const long long left = tail_value(puzzle.view.number[eq.left], digits, 4);
  const long long right = tail_value(puzzle.view.number[eq.right], digits, 4);
  const long long result = tail_value(puzzle.view.number[eq.result], digits, 4);
  bool holds = false;
  switch (eq.op) {
    case OpCode::kAdd: holds = left + right == result; break;
    case OpCode::kSubtract: holds = left - right == result; break;
    case OpCode::kMultiply: holds = left * right == result; break;
    // Checked by multiplying back, so a remainder fails: 17 / 5 = 3 does not hold, since 3 * 5 is
    // 15. Without the test for zero, 0 / 0 would hold with any result.
    case OpCode::kDivide: holds = right != 0 && left == result * right; break;
    case OpCode::kNone: break;
  }
  return holds ? EquationMark::kHolds : EquationMark::kFails;
}

bool is_solved(const PlayPuzzle& puzzle, const PlayTable& table) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // Sharing has to be tested apart from the equations, which can come out right with two letters
    // on one digit. The stored solution is not consulted.
    if (table.digit[letter] == kUnset || shares_digit(table, letter)) return false;
  }
  for (int equation = 0; equation < 6; ++equation) {
    if (equation_mark(puzzle, table, equation) != EquationMark::kHolds) return false;
  }
  return true;
}

}  // namespace lettercross
