#include "play/play_state.hpp"

#include <cctype>

#include "console/key_decoder.hpp"

namespace lettercross {
namespace {

// The scan codes of the keys the game looks at besides characters.
constexpr char kScanUp = 72;
constexpr char kScanDown = 80;
constexpr char kScanDelete = 83;

bool is_scan(const std::string& key, char scan) { return key.size() == 2 && key[0] == '\0' && key[1] == scan; }

std::string letter_name(int letter) { return std::string(1, kLetters[letter]); }

// The letter a key selects (a-k without i, either case), or -1.
int selected_letter(const std::string& key) {
  if (key.size() != 1) return -1;
  return letter_index(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
}

int digit_of(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1; }

// The first number a letter leads, "HEA"; "" when it leads none.
std::string number_led_by(const PlayPuzzle& puzzle, int letter) {
  for (const NumberView& number : puzzle.view.number) {
    if (number.length > 0 && number.code[4 - number.length] == letter) return number.text;
  }
  return "";
}

// Records a change: the table before it can be undone, nothing undone can be
// redone any more, and hints start again from the new table.
PlayState& change_table(PlayState& state, const PlayTable& next) {
  state.undo.push_back(state.table);
  if (state.undo.size() > kHistoryDepth) state.undo.erase(state.undo.begin());
  state.redo.clear();
  state.table = next;
  state.hint.reset();
  return state;
}

PlayState& set_digit(const PlayPuzzle& puzzle, PlayState& state, int digit) {
  const int letter = state.selected;
  const std::string name = letter_name(letter);
  if (state.table.digit[letter] == digit) return state;
  if (digit == 0 && puzzle.grid.lead.flag[letter] != 0) {
    state.message = name + " cannot be 0: it leads " + number_led_by(puzzle, letter);
    return state;
  }
  if ((state.table.ruled_out[letter] & digit_bit(digit)) != 0) {
    state.message = std::string(1, static_cast<char>('0' + digit)) + " is ruled out for " + name +
                    "; x" + static_cast<char>('0' + digit) + " rules it in again";
    return state;
  }
  PlayTable next = state.table;
  state.message.clear();
  for (int other = 0; other < kLetterCount; ++other) {
    if (other != letter && next.digit[other] == digit) {
      next.digit[other] = kUnset;
      state.message = std::string(1, static_cast<char>('0' + digit)) + " moved from " + letter_name(other) +
                      " to " + name;
    }
  }
  next.digit[letter] = digit;
  return change_table(state, next);
}

PlayState& toggle_ruled_out(PlayState& state, int digit) {
  const int letter = state.selected;
  const std::string name = letter_name(letter);
  const char digit_char = static_cast<char>('0' + digit);
  if (state.table.digit[letter] == digit) {
    state.message = name + " is set to " + digit_char + "; clear it first to rule " + digit_char + " out";
    return state;
  }
  PlayTable next = state.table;
  next.ruled_out[letter] ^= digit_bit(digit);
  const bool out = (next.ruled_out[letter] & digit_bit(digit)) != 0;
  state.message = std::string(1, digit_char) + (out ? " ruled out for " : " ruled in again for ") + name;
  return change_table(state, next);
}

PlayState& clear_digit(PlayState& state) {
  if (state.table.digit[state.selected] == kUnset) return state;
  PlayTable next = state.table;
  next.digit[state.selected] = kUnset;
  state.message.clear();
  return change_table(state, next);
}

// Undo and redo are one move between the two histories: the table now goes
// on `keep`, the last of `take` comes back.
PlayState& move_in_history(PlayState& state, std::vector<PlayTable>& take, std::vector<PlayTable>& keep,
                           const char* nothing_left, const char* done) {
  if (take.empty()) {
    state.message = nothing_left;
    return state;
  }
  keep.push_back(state.table);
  state.table = take.back();
  take.pop_back();
  state.hint.reset();
  state.message = done;
  return state;
}

PlayState& undo(PlayState& state) { return move_in_history(state, state.undo, state.redo, "nothing to undo", "undone"); }

PlayState& redo(PlayState& state) { return move_in_history(state, state.redo, state.undo, "nothing to redo", "redone"); }

PlayState& verify(const PlayPuzzle& puzzle, PlayState& state) {
  int set = 0;
  int wrong = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (state.table.digit[letter] == kUnset) continue;
    ++set;
    if (state.table.digit[letter] != puzzle.solution[letter]) ++wrong;
  }
  if (set == 0) {
    state.message = "no digit is set yet";
  } else if (wrong == 0) {
    state.message = "all set digits are right";
  } else {
    state.message = wrong == 1 ? "1 set digit is wrong" : std::to_string(wrong) + " set digits are wrong";
  }
  return state;
}

PlayState& apply_hint(PlayState& state) {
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
    puzzle.solution[letter] = static_cast<int>(solution.digit[letter]);
  }
  return puzzle;
}

PlayState press_key(const PlayPuzzle& puzzle, PlayState state, const std::string& key) {
  const bool ruling_out = state.ruling_out;
  state.ruling_out = false;
  if (key == "q" || key == std::string(1, kEscape)) {
    state.quit = true;
    return state;
  }
  if (is_solved(puzzle, state.table)) {
    // Only leaving and taking back the last move mean anything now.
    return key == "u" ? undo(state) : state;
  }
  if (const int letter = selected_letter(key); letter >= 0) {
    state.selected = letter;
    return state;
  }
  if (is_scan(key, kScanUp) || is_scan(key, kScanDown)) {
    const int step = is_scan(key, kScanUp) ? kLetterCount - 1 : 1;
    state.selected = (state.selected + step) % kLetterCount;
    return state;
  }
  if (const int digit = digit_of(key); digit >= 0) {
    return ruling_out ? toggle_ruled_out(state, digit) : set_digit(puzzle, state, digit);
  }
  if (key == "x") {
    state.ruling_out = !ruling_out;
    if (state.ruling_out) state.message = "x: which digit to rule out or in for " + letter_name(state.selected) + "?";
    return state;
  }
  if (key == std::string(1, kBackspace) || is_scan(key, kScanDelete)) return clear_digit(state);
  if (key == "u") return undo(state);
  if (key == "r") return redo(state);
  if (key == "v") return verify(puzzle, state);
  if (key == "?") {
    state.hint_wanted = true;
    return state;
  }
  if (key == "!") return apply_hint(state);
  return state;
}

HeldFacts held_facts(const PlayState& state) {
  const PlayTable& table = state.hint.value_or(state.table);
  HeldFacts held = lettercross::held_facts(table.digit, table.ruled_out);
  held.carries = state.carries;
  return held;
}

PlayState show_hint(PlayState state, const Step& hint) {
  state.hint_wanted = false;
  state.message = hint.text;
  if (hint.rule == Rule::kContradiction) return state;
  PlayTable extended = state.hint.value_or(state.table);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (hint.fixed[letter] != kUnset) {
      extended.digit[letter] = hint.fixed[letter];
      extended.ruled_out[letter] &= static_cast<DigitSet>(~digit_bit(hint.fixed[letter]));
    } else if (extended.digit[letter] == kUnset) {
      extended.ruled_out[letter] |= hint.excluded[letter];
    }
  }
  for (const CarryFact& fact : hint.carries) {
    state.carries[static_cast<std::size_t>(fact.equation)][static_cast<std::size_t>(fact.place)] =
        static_cast<signed char>(fact.carry);
  }
  state.hint = extended;
  return state;
}

CellMark cell_mark(const PlayTable& table, int letter, int digit) {
  if (table.digit[letter] == digit) return CellMark::kSet;
  for (int other = 0; other < kLetterCount; ++other) {
    if (table.digit[other] == digit) return CellMark::kTaken;
  }
  return (table.ruled_out[letter] & digit_bit(digit)) != 0 ? CellMark::kRuledOut : CellMark::kOpen;
}

EquationMark equation_mark(const PlayPuzzle& puzzle, const PlayTable& table, int equation) {
  const EquationView& eq = puzzle.view.equation[equation];
  std::array<int, kLetterCount + 1> digits{};
  for (int letter = 0; letter < kLetterCount; ++letter) digits[letter] = table.digit[letter];
  digits[kPaddingZero] = 0;
  for (const int index : {eq.left, eq.right, eq.result}) {
    for (const LetterCode code : puzzle.view.number[index].code) {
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
    case OpCode::kDivide: holds = right != 0 && left == result * right; break;
    case OpCode::kNone: break;
  }
  return holds ? EquationMark::kHolds : EquationMark::kFails;
}

bool is_solved(const PlayPuzzle& puzzle, const PlayTable& table) {
  for (const int digit : table.digit) {
    if (digit == kUnset) return false;
  }
  for (int equation = 0; equation < 6; ++equation) {
    if (equation_mark(puzzle, table, equation) != EquationMark::kHolds) return false;
  }
  return true;
}

}  // namespace lettercross
