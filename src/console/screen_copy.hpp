// A copy of what a terminal shows, cell by cell: the real terminal keeps one
// to draw the screen again after a suspension or a resize, or to write its
// rows out as plain text; the tests' in-memory terminal is one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettercross {

class ScreenCopy {
 public:
  ScreenCopy(int rows, int columns);

  int rows() const { return static_cast<int>(cells_.size()); }
  int columns() const { return columns_; }

  struct Drawn {
    std::string bytes;  // what was drawn, every character in its shown form
    int width;          // the columns it took
  };
  // Draws `text` from row/column (both from 1), character by character as
  // glyphs_of splits it; what would run past the last column is cut off.
  Drawn put(int row, int column, std::string_view text);
  // Every row moves up by one; the bottom row becomes blank.
  void scroll_up();
  void clear();
  // Takes a new size: first drops as many rows at the top as keep
  // `row_in_use` on the screen, then cuts or pads the rows and columns.
  // Returns the number of rows dropped.
  int resize(int rows, int columns, int row_in_use);

  // The row's text, trailing spaces removed.
  std::string row_text(int row) const;
  // The last row that is not blank; 0 when all are.
  int last_used_row() const;

 private:
  using Row = std::vector<std::string>;
  Row blank_row() const;
  // Writing over one half of a wide character blanks its other half.
  static void blank_split_character(Row& row, int index);

  int columns_;
  // Each cell holds the bytes of the character drawn in it, " " when blank;
  // the right half of a wide character holds "".
  std::vector<Row> cells_;
};

}  // namespace lettercross
