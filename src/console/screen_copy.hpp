// A copy of what a terminal shows, cell by cell: the real terminal keeps one
// to draw the screen again after a suspension or a resize, or to write its
// rows out as plain text; the tests' in-memory terminal is one.
//
// The cells sit in one flat buffer of fixed rows, and scrolling moves the
// index of the top row, so the progress lines that scroll by in their
// hundreds cost a copy of their bytes and no more. Each row is as wide as
// the widest window seen: a window narrowed and widened again shows what its
// rows held before, as nothing is ever cut from the copy, only from what is
// drawn.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/text_style.hpp"

namespace lettercross {

// A stretch of a row in one style: its first column (from 1) and its text.
struct StyledRun {
  int column;
  std::string text;
  TextStyle style;
  bool operator==(const StyledRun& other) const {
    return column == other.column && text == other.text && style == other.style;
  }
};

class ScreenCopy {
 public:
  ScreenCopy(int rows, int columns);

  // The size shown now; rows keep up to stored_columns() cells.
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Draws `text` from row/column (both from 1), character by character as
  // glyphs_of splits it; what would run past the last column is cut off.
  // Appends what was drawn, every character in its shown form, to `drawn`,
  // and returns the columns it took. Each cell drawn takes `style`.
  int put(int row, int column, std::string_view text, std::string& drawn, TextStyle style = kPlainStyle);
  // The same for text of printable ASCII only that fits on the row: a byte
  // a cell, nothing to measure.
  void put_ascii(int row, int column, std::string_view text);
  // Every row moves up by one; the bottom row becomes blank.
  void scroll_up();
  void clear();
  // Blanks the row from `column` on, and every row below it.
  void clear_from(int row, int column);
  // Takes a new size: first drops as many rows at the top as keep
  // `row_in_use` on the screen, then cuts or pads the rows. Columns beyond a
  // narrower size are kept, and shown again when the size grows back.
  // Returns the number of rows dropped.
  int resize(int rows, int columns, int row_in_use);

  // The row's text as shown at the present width, trailing spaces removed.
  std::string row_text(int row) const;
  // The same, appended to `out`.
  void append_row_text(int row, std::string& out) const;
  // The last row that is not blank; 0 when all are.
  int last_used_row() const;

  // The style of a cell (row and column from 1); a wide character's right
  // half has the style of its left.
  TextStyle style_at(int row, int column) const;
  // Whether any cell was ever drawn in a style other than the plain one:
  // a copy that never was keeps no styles at all and costs nothing for them.
  bool has_styles() const { return !styles_.empty(); }
  // The row from its first column to its last as runs of one style each,
  // trailing blanks included: what draws the row whole, attributes and all.
  std::vector<StyledRun> styled_runs(int row) const;

 private:
  // A cell holds a printable ASCII byte, or one of these.
  static constexpr char kRightHalf = '\0';  // the right half of a wide character
  static constexpr char kGlyphCell = '\1';  // a character kept in glyphs_

  char* row_cells(int row) { return &cells_[cell_index(row, 0)]; }
  const char* row_cells(int row) const { return &cells_[cell_index(row, 0)]; }
  // Where a screen row (from 1) sits in the buffer, and where its cells.
  std::size_t stored_row(int row) const;
  std::size_t cell_index(int row, int index) const;
  // Blanks every cell of the row, at every stored column.
  void blank_row(int row);
  // The rare paths of blank_row and put_ascii, apart so that rows of plain
  // ASCII pay nothing for them: a buffer row's kept characters forgotten,
  // and free_cell for the cells from `first` to before `end`.
  [[gnu::cold]] void forget_glyphs(std::size_t stored);
  [[gnu::cold]] void free_cells(int row, int first, int end);
  // Forgets the character kept for a cell about to be written over, and
  // blanks the other half of a wide character it splits.
  void free_cell(int row, int index);
  // The columns of the row that are shown, up to its last one not blank: a
  // wide character cut in half by the right edge is left out.
  int shown_columns(int row) const;

  int rows_;
  int columns_;
  int stored_columns_;
  // The buffer's row that is row 1 on the screen.
  int top_ = 0;
  std::string cells_;
  // The bytes of the characters outside printable ASCII, by cell index, with
  // any zero-width marks drawn over them.
  std::unordered_map<std::size_t, std::string> glyphs_;
  // Per buffer row: whether it holds a wide or kept character, so rows of
  // plain ASCII never look them up.
  std::vector<char> has_glyphs_;
  // Per buffer row: the cells past this index have stayed blank, so a row's
  // text is found without looking at its trailing blanks.
  std::vector<int> row_ends_;
  // One TextStyle code per cell, as cells_; empty until a cell takes a style
  // other than the plain one.
  std::vector<std::uint8_t> styles_;
};

}  // namespace lettercross
