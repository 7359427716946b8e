#include "console/screen_copy.hpp"

#include <algorithm>

#include "console/display_text.hpp"

namespace lettercross {

ScreenCopy::ScreenCopy(int rows, int columns) : columns_(columns), cells_(static_cast<std::size_t>(rows)) {
  for (Row& row : cells_) row = blank_row();
}

ScreenCopy::Row ScreenCopy::blank_row() const { return Row(static_cast<std::size_t>(columns_), " "); }

void ScreenCopy::blank_split_character(Row& row, int index) {
  const auto at = static_cast<std::size_t>(index);
  if (row[at].empty() && at > 0) row[at - 1] = " ";
  if (at + 1 < row.size() && row[at + 1].empty()) row[at + 1] = " ";
}

ScreenCopy::Drawn ScreenCopy::put(int row, int column, std::string_view text) {
  Drawn drawn{"", 0};
  if (row < 1 || row > rows() || column < 1) return drawn;
  Row& cells = cells_[static_cast<std::size_t>(row - 1)];
  int index = column - 1;
  if (is_printable_ascii(text)) {
    const std::string_view fitting = text.substr(0, static_cast<std::size_t>(std::max(0, columns_ - index)));
    for (const char c : fitting) {
      blank_split_character(cells, index);
      cells[static_cast<std::size_t>(index++)].assign(1, c);
    }
    return {std::string(fitting), static_cast<int>(fitting.size())};
  }
  for (const Glyph& glyph : glyphs_of(text)) {
    if (index + glyph.width > columns_) break;
    blank_split_character(cells, index);
    if (glyph.width == 2) blank_split_character(cells, index + 1);
    cells[static_cast<std::size_t>(index)] = std::string(glyph.bytes);
    if (glyph.width == 2) cells[static_cast<std::size_t>(index + 1)].clear();
    drawn.bytes += glyph.bytes;
    drawn.width += glyph.width;
    index += glyph.width;
  }
  return drawn;
}

void ScreenCopy::scroll_up() {
  cells_.erase(cells_.begin());
  cells_.push_back(blank_row());
}

void ScreenCopy::clear() {
  for (Row& row : cells_) row = blank_row();
}

int ScreenCopy::resize(int rows, int columns, int row_in_use) {
  const int dropped = std::clamp(row_in_use - rows, 0, this->rows());
  cells_.erase(cells_.begin(), cells_.begin() + dropped);
  columns_ = columns;
  for (Row& row : cells_) {
    // A wide character cut in half goes whole.
    if (static_cast<int>(row.size()) > columns && row[static_cast<std::size_t>(columns)].empty()) {
      row[static_cast<std::size_t>(columns - 1)] = " ";
    }
    row.resize(static_cast<std::size_t>(columns), " ");
  }
  cells_.resize(static_cast<std::size_t>(rows), blank_row());
  return dropped;
}

std::string ScreenCopy::row_text(int row) const {
  std::string text;
  for (const std::string& cell : cells_[static_cast<std::size_t>(row - 1)]) text += cell;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int ScreenCopy::last_used_row() const {
  for (int row = rows(); row >= 1; --row) {
    if (!row_text(row).empty()) return row;
  }
  return 0;
}

}  // namespace lettercross
