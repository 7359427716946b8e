#include "play/play_screen.hpp"

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "console/display_text.hpp"
#include "console/screen_copy.hpp"

namespace lettercross {
namespace {

// Where the parts of the screen stand; the wide form from 80x25 on, the
// compact one down to 40x16.
struct Layout {
  int grid_row, grid_column;
  int equations_row, equations_column;
  bool equation_labels;  // "Row 1: HEA x BG = DHJE", or only "Row 1"
  int table_row, table_column;
  int cell_width;  // columns per digit in the letter table
  int message_row, message_rows;
  std::vector<std::string> key_lines;
};

Layout layout_for(int rows, int columns) {
  if (rows >= 25 && columns >= 80) {
    return {3, 3, 3, 28, true, 10, 3, 3, 21, rows - 22,
            {"a-k/Up/Down letter  0-9 set  x then 0-9 rule out/in  Backspace clear",
             "? hint  ! apply hint  v verify  u undo  r redo  q quit"}};
  }
  return {2, 1, 8, 1, false, 2, 22, 1, 14, rows - 14, {"?hint !apply v u r q x0-9:rule out"}};
}

bool utf8_terminal() { return MB_CUR_MAX > 1; }

const char* equation_mark_text(EquationMark mark) {
  switch (mark) {
    case EquationMark::kHolds: return utf8_terminal() ? "\u2714" : "ok";
    case EquationMark::kFails: return utf8_terminal() ? "\u2718" : "NO";
    case EquationMark::kOpen: break;
  }
  return "";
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

// A laid-out row, "0HEAx00BG=DHJE", as " HEA x   BG = DHJE" with the set
// digits in place of their letters.
std::string grid_row_text(const std::string& line, const PlayTable& table) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const int letter = letter_index(c);
    if (c == '0') {
      text += ' ';
    } else if (letter >= 0) {
      text += table.digit[letter] == kUnset ? c : static_cast<char>('0' + table.digit[letter]);
    } else {
      text += std::string(" ") + c + " ";
    }
  }
  return text;
}

// Draws on the off-screen copy; what was drawn is not needed here.
void put(ScreenCopy& screen, int row, int column, std::string_view text) {
  std::string drawn;
  screen.put(row, column, text, drawn);
}

// The column operators (or "=") under the last place of each number.
std::string under_numbers_text(const std::string& marks) {
  std::string text;
  for (std::size_t i = 0; i < marks.size() && i < 3; ++i) text += std::string(i == 0 ? 3 : 6, ' ') + marks[i];
  return text;
}

void draw_grid(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  const PuzzleLines& lines = view.puzzle.lines;
  const PlayTable& table = view.state.table;
  const int row = layout.grid_row;
  const int column = layout.grid_column;
  put(screen, row, column, grid_row_text(lines.line[kRow1Line], table));
  put(screen, row + 1, column, under_numbers_text(lines.line[kOperatorLine]));
  put(screen, row + 2, column, grid_row_text(lines.line[kRow2Line], table));
  put(screen, row + 3, column, under_numbers_text("==="));
  put(screen, row + 4, column, grid_row_text(lines.line[kRow3Line], table));
}

void draw_equations(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  const std::size_t label_width = layout.equation_labels ? 30 : 10;
  for (int equation = 0; equation < 6; ++equation) {
    const EquationView& eq = view.puzzle.view.equation[equation];
    std::string text = layout.equation_labels ? eq.label : eq.name;
    text.resize(std::max(text.size(), label_width), ' ');
    text += equation_mark_text(equation_mark(view.puzzle, view.state.table, equation));
    put(screen, layout.equations_row + equation, layout.equations_column, text);
  }
}

void draw_letter_table(ScreenCopy& screen, const Layout& layout, const PlayView& view) {
  const std::string gap(static_cast<std::size_t>(layout.cell_width - 1), ' ');
  std::string header = "   ";
  for (int digit = 0; digit < 10; ++digit) header += gap + static_cast<char>('0' + digit);
  put(screen, layout.table_row, layout.table_column, header);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    std::string text = letter == view.state.selected ? ">" : " ";
    text += kLetters[letter];
    text += letter == view.state.selected ? "<" : " ";
    for (int digit = 0; digit < 10; ++digit) text += gap + cell_text(view.state.table, letter, digit);
    put(screen, layout.table_row + 1 + letter, layout.table_column, text);
  }
}

// The message broken into rows at spaces; what does not fit ends in "...".
std::vector<std::string> wrapped(const std::string& message, int width, int most_rows) {
  std::vector<std::string> rows;
  std::string rest = message;
  const std::size_t limit = static_cast<std::size_t>(width);
  while (!rest.empty() && static_cast<int>(rows.size()) < most_rows) {
    if (static_cast<int>(rows.size()) == most_rows - 1 && display_width(rest) > width) {
      rows.push_back(rest.substr(0, limit > 3 ? limit - 3 : 0) + "...");
      break;
    }
    std::size_t cut = rest.size();
    if (display_width(rest) > width) {
      cut = rest.rfind(' ', limit);
      if (cut == std::string::npos || cut == 0) cut = limit;
    }
    rows.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  }
  return rows;
}

std::string message_text(const PlayView& view) {
  if (is_solved(view.puzzle, view.state.table)) {
    return "The puzzle is solved in " + played_time_text(view.seconds_played) + ". u takes a digit back, q leaves.";
  }
  if (utf8_terminal()) return view.state.message;
  // The hints' "≠" would show as "???" where only ASCII can be shown.
  std::string text = view.state.message;
  for (std::size_t at; (at = text.find("\u2260")) != std::string::npos;) text.replace(at, 3, "!=");
  return text;
}

}  // namespace

std::string played_time_text(long long seconds) {
  const long long hours = seconds / 3600;
  const long long minutes = seconds / 60 % 60;
  const std::string two_places = std::string(seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
  if (hours == 0) return std::to_string(minutes) + ":" + two_places;
  return std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":" + two_places;
}

std::vector<std::string> draw_play_screen(const PlayView& view, int rows, int columns) {
  ScreenCopy screen(rows, columns);
  if (rows < kLeastPlayRows || columns < kLeastPlayColumns) {
    put(screen, 1, 1, "enlarge the window to 40x16 or more");
  } else {
    const Layout layout = layout_for(rows, columns);
    const std::string time = played_time_text(view.seconds_played);
    put(screen, 1, 1, view.title);
    put(screen, 1, columns - display_width(time) - 5, " time " + time);
    draw_grid(screen, layout, view);
    draw_equations(screen, layout, view);
    draw_letter_table(screen, layout, view);
    const std::vector<std::string> message = wrapped(message_text(view), columns, layout.message_rows);
    for (std::size_t row = 0; row < message.size(); ++row) {
      put(screen, layout.message_row + static_cast<int>(row), 1, message[row]);
    }
    const int keys_row = rows - static_cast<int>(layout.key_lines.size()) + 1;
    for (std::size_t row = 0; row < layout.key_lines.size(); ++row) {
      put(screen, keys_row + static_cast<int>(row), 1, layout.key_lines[row]);
    }
  }
  std::vector<std::string> shown;
  for (int row = 1; row <= rows; ++row) shown.push_back(screen.row_text(row));
  return shown;
}

}  // namespace lettercross
