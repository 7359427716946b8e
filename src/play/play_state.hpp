// The game as a plain value: the digits the player has set, the digits ruled
// out by pencil marks, the undo history and the hints shown so far. Every key
// is a pure function from one state to the next, and so is a hint, which the
// session asks the engine for and hands in; the screen only draws it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "explain/digit_sets.hpp"
#include "explain/explanation.hpp"
#include "explain/grid_view.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

constexpr int kUnset = -1;
// Undo reaches back this many changes; older ones are forgotten.
constexpr std::size_t kHistoryDepth = 1000;

// What the player holds on paper: the part of the game that undo restores
// and that is kept between runs.
struct PlayTable {
  std::array<int, kLetterCount> digit;  // kUnset or 0..9
  Domains ruled_out{};                  // bit d: the player ruled d out

  PlayTable() { digit.fill(kUnset); }
  bool operator==(const PlayTable& other) const {
    return digit == other.digit && ruled_out == other.ruled_out;
  }
  bool operator!=(const PlayTable& other) const { return !(*this == other); }
};

// The puzzle being played, fixed for the whole game.
struct PlayPuzzle {
  PuzzleGrid grid;
  PuzzleLines lines;  // as laid out
  GridView view;
  std::array<int, kLetterCount> solution;
};

// A puzzle that the search has shown to have exactly `solution`.
PlayPuzzle make_play_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, const DigitTable& solution);

struct PlayState {
  PlayTable table;
  int selected = 0;  // the letter the digit keys act on
  // `x` was pressed: the next digit is ruled out or in, not set.
  bool ruling_out = false;
  // Tables before each change, the oldest first; and those undone.
  std::vector<PlayTable> undo;
  std::vector<PlayTable> redo;
  // The table with the conclusions of every hint shown since the last change
  // added; a further `?` goes on from here, `!` applies it.
  std::optional<PlayTable> hint;
  // `?` was pressed: the session asks for a hint and hands it in.
  bool hint_wanted = false;
  // The carries hints have shown. Hints come only from what can hold, so
  // they are the solution's and stay through undo; the next hint rests on
  // them instead of working them out again.
  CarryFacts carries = no_carry_facts();
  // The answer to the last key, for the message line.
  std::string message;
  bool quit = false;
};

// The state after one key, as the keyboard gives it.
PlayState press_key(const PlayPuzzle& puzzle, PlayState state, const std::string& key);

// What the player holds, for the next hint: the table with the hints shown
// since the last change, and the carries shown.
HeldFacts held_facts(const PlayState& state);

// The state once `hint` is shown: its words on the message line, its digits
// ready for `!`, its carries kept.
PlayState show_hint(PlayState state, const Step& hint);

enum class CellMark { kOpen, kRuledOut, kSet, kTaken };
// What the letter table shows for a letter and a digit.
CellMark cell_mark(const PlayTable& table, int letter, int digit);

enum class EquationMark { kOpen, kHolds, kFails };
// Whether an equation (0..5: Row 1..3, Column 1..3) holds, once all its
// letters are set.
EquationMark equation_mark(const PlayPuzzle& puzzle, const PlayTable& table, int equation);

// Every letter set and every equation holding.
bool is_solved(const PlayPuzzle& puzzle, const PlayTable& table);

}  // namespace lettercross
