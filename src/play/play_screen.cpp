/*
 * Draws one play screen as a ScreenCopy frame from a PlayView, keeping nothing between calls.
 * draw_play_screen first turns away a window that is too small, then picks by the overlay: the
 * game, the pause notice, or a pager of help or messages. The game is placed by a Layout chosen
 * from the window's size, and its marks are worked out from the puzzle and the player's table on
 * each draw. Pager text is cut into rows by wrap_text before draw_pager picks the part to show,
 * and the furthest useful scroll goes back with the frame.
 */
#include "play/play_screen.hpp"

#include <algorithm>

#include "console/display_text.hpp"
#include "console/signs.hpp"

namespace lettercross {
namespace {

// Where the parts of the screen stand. The full layout from 80x24: the grid
// with the equations written out under it, the letter table beside them,
// and the rows below for the message. The compact one down to 40x16: the
// table narrow beside the grid, the equations marked on the grid alone.
struct Layout {
  bool full;
  int grid_row, grid_column;
  int equations_row;  // 0: no list of the equations
  int table_row, table_column;
  int cell_width;  // columns per digit in the letter table
  int message_row, message_rows;
  std::string keys;
};

// The rows are fitted by hand, so moving one part means checking its neighbours. In the full
// layout the equations take rows 10 to 15, the table's two legend rows are 15 and 16, and the
// message starts at 17; at 24 rows it has 24 - 18 = 6 rows, 17 to 22, leaving 23 blank above the
// keys on 24.
Layout layout_for(int rows, int columns) {
  if (rows >= kFullPlayRows && columns >= kFullPlayColumns) {
    return {true, 3, 3, 10, 3, 40, 3, 17, rows - 18,
            "F1 or / keys  a-k letter  0-9 set  x rule out  ? hint  ! apply  u undo  q quit"};
  }
  // Compact, at 16 rows: the table's header is on row 2 and its letters on 3 to 12, the message
  // gets 16 - 13 = 3 rows, 13 to 15, and the keys row 16. There is no blank row to spare.
  return {false, 2, 1, 0, 2, 24, 1, 13, rows - 13, "F1 keys  ? hint  ! apply  u undo  q quit"};
}

// The attributes of each kind of thing on the screen.
constexpr TextStyle kTitleStyle{TextStyle::kBold};
constexpr TextStyle kSetStyle{TextStyle::kBold};
constexpr TextStyle kGivenStyle{TextStyle::kUnderline, TextStyle::kCyan};
// On a terminal without colours this looks the same as kSetStyle, both being bold, which is why
// the letter table also writes "!" after the row.
constexpr TextStyle kClashStyle{TextStyle::kBold, TextStyle::kRed};
constexpr TextStyle kHoldsStyle{TextStyle::kBold, TextStyle::kGreen};
constexpr TextStyle kFailsStyle{TextStyle::kBold, TextStyle::kRed};
constexpr TextStyle kHeadingStyle{TextStyle::kBold};
constexpr TextStyle kKeyStyle{TextStyle::kBold};

// Reverse is added to the flags and the colour kept, so a selected letter still shows whether its
// digit is a clash or given.
TextStyle selected(TextStyle style) { return TextStyle(style.flags() | TextStyle::kReverse, style.colour()); }

// Draws on the frame; what was drawn is not needed here.
void put(ScreenCopy& screen, int row, int column, std::string_view text, TextStyle style = kPlainStyle) {
  std::string drawn;
  screen.put(row, column, text, drawn, style);
}

// How a letter's digit is drawn: one's own digits bold, those from a hint
// or a reveal apart, a digit two letters hold as a clash.
TextStyle digit_style(const PlayTable& table, int letter) {
  // The clash is tested first: a given digit that another letter also holds must show as a clash,
  // not as given. draw_letter_table chooses between "!" and "*" in the same order.
  if (shares_digit(table, letter)) return kClashStyle;
  if ((table.given & (1u << letter)) != 0) return kGivenStyle;
  return kSetStyle;
}

// Empty for an open equation, so a caller may draw the result without testing the mark first, as
// draw_equations does.
std::string mark_text(EquationMark mark, bool utf8) {
  switch (mark) {
    case EquationMark::kHolds: return utf8 ? kHoldsSign : kHoldsAscii;
    case EquationMark::kFails: return utf8 ? kFailsSign : kFailsAscii;
    case EquationMark::kOpen: break;
  }
  return "";
}

TextStyle mark_style(EquationMark mark) { return mark == EquationMark::kFails ? kFailsStyle : kHoldsStyle; }

// A laid-out row, "0HEAx00BG=DHJE", drawn as " HEA x   BG = DHJE" with the
// set digits in place of their letters; the selected letter reversed
// wherever it stands.
void draw_grid_row(ScreenCopy& screen, int row, int column, const std::string& line, const PlayView& view) {
  const PlayTable& table = view.state.table;
  for (const char c : line) {
    const int letter = letter_index(c);
    // A '0' in the laid-out line is padding before a shorter number, not a digit: it only moves
    // the column on. A digit 0 the player has set comes from the table below and is drawn.
    if (c == '0') {
      ++column;
    } else if (letter >= 0) {
      const bool set = table.digit[letter] != kUnset;
      const std::string text(1, set ? static_cast<char>('0' + table.digit[letter]) : c);
      const TextStyle style = set ? digit_style(table, letter) : kPlainStyle;
      put(screen, row, column++, text, letter == view.state.selected ? selected(style) : style);
    } else {
      // An operator or "=" takes three columns, so a line of three four-place numbers is 4 + 3 + 4
      // + 3 + 4 = 18 columns wide, with the numbers' last places at offsets 3, 10 and 17.
      // under_numbers_text and draw_grid count on these offsets.
      put(screen, row, column, std::string(" ") + c + " ");
      column += 3;
    }
  }
}

// The column operators (or "=") under the last place of each number.
std::string under_numbers_text(const std::string& marks) {
  std::string text;
  // Three spaces before the first mark and six before the others put them at offsets 3, 10 and 17,
  // under the last places. Marks after the third are ignored.
  for (std::size_t i = 0; i < marks.size() && i < 3; ++i) text += std::string(i == 0 ? 3 : 6, ' ') + marks[i];
  return text;
}

// The grid, each equation's mark after its row or under its column.
void draw_grid(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  const PuzzleLines& lines = view.puzzle.lines;
  const int row = layout.grid_row;
  const int column = layout.grid_column;
  draw_grid_row(screen, row, column, lines.line[kRow1Line], view);
  put(screen, row + 1, column, under_numbers_text(lines.line[kOperatorLine]));
  draw_grid_row(screen, row + 2, column, lines.line[kRow2Line], view);
  put(screen, row + 3, column, under_numbers_text("==="));
  draw_grid_row(screen, row + 4, column, lines.line[kRow3Line], view);
  // Equations 0 to 2 are the rows and 3 to 5 the columns.
  for (int equation = 0; equation < 6; ++equation) {
    const EquationMark mark = equation_mark(view.puzzle, view.state.table, equation);
    if (mark == EquationMark::kOpen) continue;
    const std::string text = mark_text(mark, view.utf8);
    const int width = display_width(text);
    if (equation < 3) {
      // The grid rows stand two apart, with operators between them, and are 18 columns wide, so
      // offset 19 leaves one blank column before the mark.
      put(screen, row + 2 * equation, column + 19, text, mark_style(mark));
    } else {
      // Under the last place of the column's numbers, as the "=" above.
      put(screen, row + 5, column + 3 + 7 * (equation - 3) - (width - 1), text, mark_style(mark));
    }
  }
}

void draw_equations(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  for (int equation = 0; equation < 6; ++equation) {
    const int row = layout.equations_row + equation;
    const std::string& label = view.puzzle.view.equation[equation].label;
    // "Row 1: HEA x BG = DHJE": the selected letter reversed in the
    // equation, never in its name.
    const std::size_t equation_start = label.find(": ");
    put(screen, row, 1, label.substr(0, equation_start));
    // Screen columns count from 1 and string places from 0: in "Row 1: HEA x BG = DHJE" the colon
    // is at place 5 and is drawn in column 6, right after the name.
    int column = 1 + static_cast<int>(equation_start);
    for (std::size_t i = equation_start; i < label.size(); ++i) {
      const char c = label[i];
      const bool chosen = letter_index(c) == view.state.selected;
      // One column is counted per byte, so the part of the label after the name must be plain
      // ASCII.
      put(screen, row, column++, std::string(1, c), chosen ? selected(kPlainStyle) : kPlainStyle);
    }
    const EquationMark mark = equation_mark(view.puzzle, view.state.table, equation);
    put(screen, row, 31, mark_text(mark, view.utf8), mark_style(mark));
  }
}

std::string cell_text(const PlayTable& table, int letter, int digit) {
  switch (cell_mark(table, letter, digit)) {
    case CellMark::kSet: return std::string(1, static_cast<char>('0' + digit));
    case CellMark::kTaken: return "-";
    case CellMark::kRuledOut: return "x";
    case CellMark::kOpen: break;
  }
  return ".";
}

void draw_letter_table(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  const PlayTable& table = view.state.table;
  // A digit stands at the right end of its cell. The header and the rows both start with three
  // columns and this gap, which keeps them in line: in the full layout digit 0 is in column 40 + 3
  // + 2 = 45 for both.
  const int gap = layout.cell_width - 1;
  std::string header = "   ";
  for (int digit = 0; digit < 10; ++digit) header += std::string(static_cast<std::size_t>(gap), ' ') + static_cast<char>('0' + digit);
  put(screen, layout.table_row, layout.table_column, header);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const int row = layout.table_row + 1 + letter;
    const bool chosen = letter == view.state.selected;
    // The ">" and "<" show the selection even where reversed text can't be seen; the spaces
    // otherwise keep the label three columns wide.
    const std::string label = std::string(chosen ? ">" : " ") + kLetters[letter] + (chosen ? "<" : " ");
    put(screen, row, layout.table_column, label, chosen ? selected(kPlainStyle) : kPlainStyle);
    int column = layout.table_column + 3 + gap;
    for (int digit = 0; digit < 10; ++digit, column += layout.cell_width) {
      const bool set = cell_mark(table, letter, digit) == CellMark::kSet;
      put(screen, row, column, cell_text(table, letter, digit), set ? digit_style(table, letter) : kPlainStyle);
    }
    // The marks that the attributes show are in the text too.
    if (shares_digit(table, letter)) {
      // After the loop, column is one cell past digit 9: 75 in the full layout, 37 in the compact
      // one, still inside 40 columns.
      put(screen, row, column, "!", kClashStyle);
    } else if (table.digit[letter] != kUnset && (table.given & (1u << letter)) != 0) {
      // The given bit alone is not enough: a letter with no digit set gets no "*", whatever its
      // bit says.
      put(screen, row, column, "*", kGivenStyle);
    }
  }
  if (layout.full) {
    put(screen, layout.table_row + 12, layout.table_column, ". open  x ruled out  - taken");
    put(screen, layout.table_row + 13, layout.table_column, "* from a hint or =  ! a shared digit");
  }
}

std::string solved_text(const PlayView& view) {
  const int revealed = view.state.revealed;
  std::string text = "The puzzle is solved in " + played_time_text(view.seconds_played);
  if (revealed > 0) text += revealed == 1 ? " with 1 letter revealed" : " with " + std::to_string(revealed) + " letters revealed";
  return text + ". u takes a digit back, q leaves.";
}

std::string message_text(const PlayView& view) {
  // Worked out from the table and not stored, so taking a digit back brings the state's own
  // message into view again.
  if (is_solved(view.puzzle, view.state.table)) return solved_text(view);
  return signs_for_locale(view.state.message, view.utf8);
}

// The message in the rows it has; when it needs more, the last row says
// which key shows it whole.
void draw_message(ScreenCopy& screen, const Layout& layout, const PlayView& view, int columns) {
  std::vector<std::string> rows = wrap_text(message_text(view), columns);
  if (static_cast<int>(rows.size()) > layout.message_rows) {
    // With six rows and a longer message, five rows of text stay and the sixth holds the note. The
    // blank row added next stands for the note's place, so the loop below writes no text over it.
    rows.resize(static_cast<std::size_t>(std::max(0, layout.message_rows - 1)));
    rows.push_back("");
    put(screen, layout.message_row + layout.message_rows - 1, 1, "(more: m shows the whole message)", kKeyStyle);
  }
  for (std::size_t row = 0; row < rows.size(); ++row) put(screen, layout.message_row + static_cast<int>(row), 1, rows[row]);
}

void draw_title(ScreenCopy& screen, const PlayView& view, int columns) {
  const std::string time = " time " + played_time_text(view.seconds_played);
  // Sets the time against the right edge: " time 1:05" is 10 columns wide, so in 80 columns it
  // starts at 80 - 10 + 1 = 71. It is drawn after the title, so a long title can't cover it.
  const int time_column = columns - display_width(time) + 1;
  put(screen, 1, 1, view.title, kTitleStyle);
  put(screen, 1, time_column, time);
}

void draw_game(ScreenCopy& screen, const PlayView& view, int rows, int columns) {
  const Layout layout = layout_for(rows, columns);
  draw_title(screen, view, columns);
  draw_grid(screen, layout, view);
  if (layout.equations_row > 0) draw_equations(screen, layout, view);
  draw_letter_table(screen, layout, view);
  draw_message(screen, layout, view, columns);
  put(screen, rows, 1, layout.keys);
}

// The keys and the marks, as the help shows them.
struct HelpEntry {
  const char* keys;
  const char* what;
};

// Keep each key text shorter than 13 characters: help_lines fits it into a column of that width
// and would cut off the rest.
constexpr HelpEntry kHelpKeys[] = {
    {"a-k (no i)", "select a letter; Up, Down, Left, Right, Tab and Shift+Tab go through them"},
    {"0-9", "set the selected letter's digit; a digit another letter holds is shown as a clash"},
    {"x then 0-9", "rule the digit out for the letter (a pencil mark), or in again; X too; Esc takes the x back"},
    {"Backspace", "clear the letter's digit (Delete too)"},
    {"?", "a hint: the next step from what you hold; ? again goes on"},
    {"!", "apply the hints shown: their digits go into the table"},
    {"=", "reveal the selected letter's digit (counted in the summary)"},
    {"v", "verify: how many set digits and how many digits ruled out are wrong, never which"},
    {"u, r", "undo, redo"},
    {"m", "the whole message and the ones before it, hints included"},
    {"p, Space", "pause: the grid hidden, the clock stopped"},
    {"Ctrl+L", "draw the screen again"},
    {"F1, /", "this help"},
    {"q, Esc", "leave; the game is kept: --play again resumes it, --games lists them"},
    {"Ctrl+Z", "suspend, the clock stopped; fg comes back"},
};

std::vector<std::string> help_lines(int columns, bool utf8) {
  std::vector<std::string> lines;
  const auto add = [&](const std::string& keys, const std::string& what) {
    if (columns >= 60) {
      constexpr int kKeyWidth = 13;
      // No indent from wrap_text here, since each row gets its own 13-column head, blank after the
      // first row of an entry.
      std::vector<std::string> text = wrap_text(what, columns - kKeyWidth, 0);
      for (std::size_t i = 0; i < text.size(); ++i) {
        std::string head = i == 0 ? keys : "";
        head.resize(kKeyWidth, ' ');
        lines.push_back(head + text[i]);
      }
    } else {
      lines.push_back(keys);
      for (const std::string& row : wrap_text(what, columns - 2)) lines.push_back("  " + row);
    }
  };
  for (const HelpEntry& entry : kHelpKeys) add(entry.keys, entry.what);
  lines.push_back("");
  // draw_pager shows a line as a heading when it is exactly this word, so both places must change
  // together.
  lines.push_back("Marks");
  const std::string holds = utf8 ? kHoldsSign : kHoldsAscii;
  const std::string fails = utf8 ? kFailsSign : kFailsAscii;
  const std::string marks[] = {
      "In the grid, the digits set stand in place of their letters; " + holds + " after a row or under a column: "
      "the equation holds, " + fails + ": it fails.",
      "In the table, a row per letter, a column per digit: . still possible, x ruled out, the digit itself: "
      "the one set, - taken by another letter; * after the row: the digit came from a hint or a reveal, "
      "!: another letter holds it too.",
  };
  for (const std::string& text : marks) {
    for (const std::string& row : wrap_text(text, columns)) lines.push_back(row);
  }
  return lines;
}

std::vector<std::string> message_lines(const PlayView& view, int columns) {
  std::vector<std::string> lines;
  for (const std::string& message : view.state.messages) {
    if (!lines.empty()) lines.push_back("");
    // Rows after a message's first are indented by two, which with the blank line between messages
    // shows where each begins.
    for (const std::string& row : wrap_text(signs_for_locale(message, view.utf8), columns, 2)) lines.push_back(row);
  }
  if (lines.empty()) lines.push_back("no message yet");
  return lines;
}

// A screen of text lines over the game: its heading, as many lines as fit
// from the scroll, the keys at the bottom.
int draw_pager(ScreenCopy& screen, const std::string& heading, const std::vector<std::string>& lines,
               bool from_end, int scroll, int rows, int columns) {
  const int room = rows - 2;
  const int most = std::max(0, static_cast<int>(lines.size()) - room);
  const int shown_scroll = std::min(scroll, most);
  const int first = from_end ? most - shown_scroll : shown_scroll;
  put(screen, 1, 1, heading, kHeadingStyle);
  for (int i = 0; i < room && first + i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(first + i)];
    put(screen, 2 + i, 1, line, line == "Marks" ? kHeadingStyle : kPlainStyle);
  }
  const bool wide = columns >= 60;
  const std::string scroll_keys = most == 0 ? "" : wide ? "Up/Down, PgUp/PgDn scroll; " : "Up/Down scroll; ";
  put(screen, rows, 1, scroll_keys + (wide ? "any other key goes back to the game" : "other keys: back"));
  // The largest scroll that still changes the view; 0 when all the lines fit, and then no scroll
  // keys are named either.
  return most;
}

void draw_pause(ScreenCopy& screen, const PlayView& view, int rows, int columns) {
  draw_title(screen, view, columns);
  const std::string lines[] = {"Paused", "The grid is hidden and the clock stands at " +
                                             played_time_text(view.seconds_played) + ".",
                               "Any key goes on."};
  // Near the middle, row 11 of 24, but never on row 1, where the title and time stand.
  int row = std::max(2, rows / 2 - 1);
  for (const std::string& line : lines) {
    for (const std::string& text : wrap_text(line, columns)) {
      const int column = std::max(1, (columns - display_width(text)) / 2 + 1);
      // Comparing addresses picks out the first entry, the heading, whatever its text says.
      put(screen, row++, column, text, &line == &lines[0] ? kHeadingStyle : kPlainStyle);
    }
  }
}

}  // namespace

// Fills each row with as many words as fit, measured in screen columns, not bytes. Runs of spaces
// count as one, and text without words gives no rows. Width 10 and indent 2 make "rule the digit"
// into "rule the" and "  digit", since 8 + 1 + 5 is over 10.
std::vector<std::string> wrap_text(const std::string& text, int width, int indent) {
  std::vector<std::string> rows;
  if (width < 1) return rows;
  // An indent as wide as the row would leave no column for text after the first row.
  if (indent >= width) indent = 0;
  std::string row;
  int used = 0;       // the columns `row` takes
  bool empty = true;  // no word on the row yet
  const auto next_row = [&] {
    rows.push_back(row);
    row.assign(static_cast<std::size_t>(indent), ' ');
    used = indent;
    empty = true;
  };
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word(text.data() + start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const int word_width = display_width(word);
    // The 1 is the space before the word. A row with no word yet is never ended here, so a word
    // too long for it doesn't leave a blank row behind.
    if (!empty && used + 1 + word_width > width) next_row();
    if (!empty) {
      row += ' ';
      ++used;
    }
    empty = false;
    if (used + word_width <= width) {
      row += word;
      used += word_width;
      continue;
    }
    // A word longer than a whole row is broken inside it.
    for (const Glyph& glyph : glyphs_of(word)) {
      if (used + glyph.width > width) {
        next_row();
        // next_row has just marked the row as empty, but the rest of the word goes on it; without
        // this the last piece would be dropped at the end, or joined to the next word without a
        // space.
        empty = false;
      }
      row += glyph.bytes;
      used += glyph.width;
    }
  }
  if (!empty) rows.push_back(row);
  return rows;
}

// Minutes get two places only after an hour: 65 seconds give "1:05", 3725 give "1:02:05". The
// seconds must not be negative.
std::string played_time_text(long long seconds) {
  const long long hours = seconds / 3600;
  const long long minutes = seconds / 60 % 60;
  const std::string two_places = std::string(seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
  if (hours == 0) return std::to_string(minutes) + ":" + two_places;
  return std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":" + two_places;
}

// most_scroll stays 0 except for the two pagers. The size is tested before the overlay, so the
// drawing functions can count on at least the least rows and columns.
PlayFrame draw_play_screen(const PlayView& view, int rows, int columns) {
  PlayFrame frame{ScreenCopy(rows, columns), 0};
  ScreenCopy& screen = frame.screen;
  if (rows < kLeastPlayRows || columns < kLeastPlayColumns) {
    put(screen, 1, 1, "enlarge the window to 40x16 or more");
    return frame;
  }
  switch (view.state.overlay) {
    case Overlay::kNone: draw_game(screen, view, rows, columns); break;
    case Overlay::kPaused: draw_pause(screen, view, rows, columns); break;
    case Overlay::kHelp:
      frame.most_scroll = draw_pager(screen, "Keys", help_lines(columns, view.utf8), false, view.state.scroll, rows, columns);
      break;
    case Overlay::kMessages:
      // Messages are read from the end: at scroll 0 the last one shows, and scrolling goes back to
      // older ones.
      frame.most_scroll = draw_pager(screen, "Messages, the last at the end", message_lines(view, columns), true,
                                     view.state.scroll, rows, columns);
      break;
  }
  return frame;
}

std::vector<std::string> frame_rows(const ScreenCopy& screen) {
  std::vector<std::string> rows;
  // Screen rows count from 1, so row 1 becomes the vector's element 0.
  for (int row = 1; row <= screen.rows(); ++row) rows.push_back(screen.row_text(row));
  return rows;
}

}  // namespace lettercross
