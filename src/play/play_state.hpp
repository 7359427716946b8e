// The game as a plain value: the digits the player has set, the digits ruled
// out by pencil marks, the undo history and the hints shown so far. Every key
// is a pure function from one state to the next, and so is a hint, which the
// session asks the engine for and hands in; the screen only draws it.
#pragma once

#include <array>
#include <cstdint>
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
// and that is kept between runs. Two letters may hold one digit: the player
// typed it so, and the screen shows it as a clash until one is changed.
struct PlayTable {
  std::array<int, kLetterCount> digit;  // kUnset or 0..9
  Domains ruled_out{};                  // bit d: the player ruled d out
  std::uint16_t given = 0;              // bit l: letter l's digit came from a hint or a reveal

  PlayTable() { digit.fill(kUnset); }
  bool operator==(const PlayTable& other) const {
    return digit == other.digit && ruled_out == other.ruled_out && given == other.given;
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

// What the screen shows over the game, or instead of it.
enum class Overlay {
  kNone,
  kHelp,      // the keys and the marks
  kMessages,  // the whole last message and those before it, hints included
  kPaused,    // the grid hidden, the clock stopped
};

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
  // The messages so far, the oldest first (the last is `message`), at most
  // kMessagesKept of them: what the messages screen shows.
  std::vector<std::string> messages;
  // Letters revealed with `=`, over the whole game: kept with the progress
  // and said in the summary.
  int revealed = 0;
  Overlay overlay = Overlay::kNone;
  // How far the help or the messages screen is scrolled: lines down from
  // its top for the help, up from its end for the messages.
  int scroll = 0;
  // Ctrl+L: the whole screen is to be drawn again; the session takes it.
  bool repaint = false;
  bool quit = false;
};

constexpr std::size_t kMessagesKept = 200;

// The state after one key, as the keyboard gives it.
PlayState press_key(const PlayPuzzle& puzzle, PlayState state, const std::string& key);

// Adds the message to the messages kept when it is new: every message the
// player has seen can be read again whole.
void keep_message(PlayState& state);

// What changed from one table to another, in words: "A = 5, 3 ruled out for
// F"; "" when nothing did.
std::string table_change_text(const PlayTable& before, const PlayTable& after);

// Whether another letter holds the letter's digit.
bool shares_digit(const PlayTable& table, int letter);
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

// Every letter set, each with its own digit, and every equation holding.
bool is_solved(const PlayPuzzle& puzzle, const PlayTable& table);

}  // namespace lettercross
