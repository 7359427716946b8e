/*
 * Keeps the cells of a screen in a flat ring of rows, with wide or multi-byte characters held
 * apart in a map under the same cell index. Drawing and blanking keep the cells, the map, the
 * per-row flags and ends, and the styles in step; the readers rely on that to skip lookups and
 * trailing blanks. Screen rows count from 1 and are translated to buffer rows on access, since
 * scrolling moves the start of the ring.
 */
#include "console/screen_copy.hpp"

#include <algorithm>
#include <cstring>

#include "console/display_text.hpp"

namespace lettercross {

ScreenCopy::ScreenCopy(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      stored_columns_(columns),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), ' '),
      has_glyphs_(static_cast<std::size_t>(rows), 0),
      row_ends_(static_cast<std::size_t>(rows), 0) {}

std::size_t ScreenCopy::stored_row(int row) const {
  // The rows wrap round the buffer's end at most once: no division needed.
  const int stored = top_ + row - 1;
  // With 24 rows and top_ at 20, screen row 10 gives 29, which wraps to buffer row 5.
  return static_cast<std::size_t>(stored < rows_ ? stored : stored - rows_);
}

std::size_t ScreenCopy::cell_index(int row, int index) const {
  return stored_row(row) * static_cast<std::size_t>(stored_columns_) + static_cast<std::size_t>(index);
}

void ScreenCopy::blank_row(int row) {
  const std::size_t stored = stored_row(row);
  const std::size_t first = stored * static_cast<std::size_t>(stored_columns_);
  // Only the cells written since the row was last blank need it.
  std::memset(&cells_[first], ' ', static_cast<std::size_t>(row_ends_[stored]));
  if (!styles_.empty()) std::memset(&styles_[first], 0, static_cast<std::size_t>(row_ends_[stored]));
  row_ends_[stored] = 0;
  if (has_glyphs_[stored]) forget_glyphs(stored);
}

// Map keys are buffer positions, not screen positions, so the entries must go before the row is
// reused for other text.
void ScreenCopy::forget_glyphs(std::size_t stored) {
  const std::size_t first = stored * static_cast<std::size_t>(stored_columns_);
  for (int index = 0; index < stored_columns_; ++index) glyphs_.erase(first + static_cast<std::size_t>(index));
  has_glyphs_[stored] = 0;
}

void ScreenCopy::free_cells(int row, int first, int end) {
  for (int index = first; index < end; ++index) free_cell(row, index);
}

// Must run while the cell still holds its old marker, which tells which half of a wide character
// is there. The cell itself is left as it is for the caller to overwrite; only the orphaned other
// half becomes a plain blank.
void ScreenCopy::free_cell(int row, int index) {
  char* cells = row_cells(row);
  if (cells[index] == kRightHalf && index > 0) {
    glyphs_.erase(cell_index(row, index - 1));
    cells[index - 1] = ' ';
    if (!styles_.empty()) styles_[cell_index(row, index - 1)] = 0;
  } else if (cells[index] == kGlyphCell) {
    glyphs_.erase(cell_index(row, index));
    if (index + 1 < stored_columns_ && cells[index + 1] == kRightHalf) {
      cells[index + 1] = ' ';
      if (!styles_.empty()) styles_[cell_index(row, index + 1)] = 0;
    }
  }
}

int ScreenCopy::put(int row, int column, std::string_view text, std::string& drawn, TextStyle style) {
  if (row < 1 || row > rows_ || column < 1) return 0;
  // The first styled text creates the style table, with code 0 for the cells already drawn.
  if (!style.plain() && styles_.empty()) styles_.assign(cells_.size(), 0);
  const int first = column - 1;
  int index = first;
  for (const Glyph& glyph : glyphs_of(text)) {
    // A wide character that does not fit ends the drawing, even if a narrow one after it would
    // still have fitted.
    if (index + glyph.width > columns_) break;
    free_cell(row, index);
    // The second cell may be the left half of another wide character, whose right half then lies
    // one cell further on.
    if (glyph.width == 2) free_cell(row, index + 1);
    char* cells = row_cells(row);
    if (glyph.width == 1 && glyph.bytes.size() == 1) {
      cells[index] = glyph.bytes.front();
    } else {
      cells[index] = kGlyphCell;
      glyphs_[cell_index(row, index)] = std::string(glyph.bytes);
      has_glyphs_[stored_row(row)] = 1;
      if (glyph.width == 2) cells[index + 1] = kRightHalf;
    }
    // Once the table exists, plain text is recorded too, or the cell would keep the style of what
    // it replaces.
    if (!styles_.empty()) {
      styles_[cell_index(row, index)] = style.code();
      if (glyph.width == 2) styles_[cell_index(row, index + 1)] = style.code();
    }
    drawn += glyph.bytes;
    index += glyph.width;
  }
  int& row_end = row_ends_[stored_row(row)];
  row_end = std::max(row_end, index);
  return index - first;
}

// Nothing is checked or cut here: a text longer than the row would be copied into the cells that
// follow it. Old characters are freed before the copy, while their markers can still be read.
void ScreenCopy::put_ascii(int row, int column, std::string_view text) {
  const int first = column - 1;
  const int end = first + static_cast<int>(text.size());
  const std::size_t stored = stored_row(row);
  if (has_glyphs_[stored]) free_cells(row, first, end);
  std::memcpy(&cells_[stored * static_cast<std::size_t>(stored_columns_) + static_cast<std::size_t>(first)],
              text.data(), text.size());
  if (!styles_.empty()) {
    std::memset(&styles_[stored * static_cast<std::size_t>(stored_columns_) + static_cast<std::size_t>(first)], 0,
                text.size());
  }
  int& row_end = row_ends_[stored];
  row_end = std::max(row_end, end);
}

void ScreenCopy::scroll_up() {
  // Blanked before top_ moves, because this same buffer row becomes the bottom row. With 3 rows,
  // top_ goes 0, 1, 2 and back to 0.
  blank_row(1);
  top_ = top_ + 1 == rows_ ? 0 : top_ + 1;
}

void ScreenCopy::clear() {
  std::fill(cells_.begin(), cells_.end(), ' ');
  glyphs_.clear();
  std::fill(has_glyphs_.begin(), has_glyphs_.end(), 0);
  std::fill(row_ends_.begin(), row_ends_.end(), 0);
  // The table is zeroed but keeps its size, so has_styles stays true after a clear.
  std::fill(styles_.begin(), styles_.end(), 0);
  top_ = 0;
}

void ScreenCopy::clear_from(int row, int column) {
  if (row < 1 || row > rows_ || column < 1) return;
  // Goes on to the stored width, so columns hidden by a narrow window do not come back with old
  // text. The row's end may stay too high, which is harmless: it is only an upper bound.
  for (int index = column - 1; index < stored_columns_; ++index) {
    free_cell(row, index);
    row_cells(row)[index] = ' ';
    if (!styles_.empty()) styles_[cell_index(row, index)] = 0;
  }
  for (int below = row + 1; below <= rows_; ++below) blank_row(below);
}

int ScreenCopy::resize(int rows, int columns, int row_in_use) {
  // Going from 24 rows to 10 with row 15 in use drops 5, so old row 6 becomes row 1 and row 15
  // becomes row 10. With row 8 in use nothing is dropped at the top, and rows 11 to 24 are lost at
  // the bottom.
  const int dropped = std::clamp(row_in_use - rows, 0, rows_);
  const int stored_columns = std::max(stored_columns_, columns);
  const auto width = static_cast<std::size_t>(stored_columns);
  std::string cells(static_cast<std::size_t>(rows) * width, ' ');
  std::unordered_map<std::size_t, std::string> glyphs;
  std::vector<char> has_glyphs(static_cast<std::size_t>(rows), 0);
  std::vector<int> row_ends(static_cast<std::size_t>(rows), 0);
  std::vector<std::uint8_t> styles(styles_.empty() ? 0 : cells.size(), 0);
  // The rows kept go to the top of the new buffer, in screen order.
  for (int row = 1; row <= rows && row + dropped <= rows_; ++row) {
    const int old_row = row + dropped;
    const std::size_t to = static_cast<std::size_t>(row - 1) * width;
    std::memcpy(&cells[to], row_cells(old_row), static_cast<std::size_t>(stored_columns_));
    if (!styles_.empty()) {
      std::memcpy(&styles[to], &styles_[cell_index(old_row, 0)], static_cast<std::size_t>(stored_columns_));
    }
    row_ends[static_cast<std::size_t>(row - 1)] = row_ends_[stored_row(old_row)];
    if (!has_glyphs_[stored_row(old_row)]) continue;
    const std::size_t from = cell_index(old_row, 0);
    has_glyphs[static_cast<std::size_t>(row - 1)] = 1;
    for (int index = 0; index < stored_columns_; ++index) {
      const auto kept = glyphs_.find(from + static_cast<std::size_t>(index));
      // The column stays the same but the key changes, as both the row's place and the row width
      // may differ in the new buffer.
      if (kept != glyphs_.end()) glyphs[to + static_cast<std::size_t>(index)] = std::move(kept->second);
    }
  }
  // The members change only now, since row_cells, cell_index and stored_row needed the old
  // geometry throughout the copy.
  rows_ = rows;
  columns_ = columns;
  stored_columns_ = stored_columns;
  top_ = 0;
  cells_ = std::move(cells);
  glyphs_ = std::move(glyphs);
  has_glyphs_ = std::move(has_glyphs);
  row_ends_ = std::move(row_ends);
  styles_ = std::move(styles);
  return dropped;
}

int ScreenCopy::shown_columns(int row) const {
  const char* cells = row_cells(row);
  // With 80 columns shown of 100 stored, a right half at index 80 means its left half is in the
  // last shown column, so 79 remain.
  int shown = columns_;
  // A wide character whose right half is beyond the edge is not drawn.
  if (shown < stored_columns_ && cells[shown] == kRightHalf) --shown;
  // Cells past the row's end are known to be blank, so the search for the last used one starts no
  // further right.
  shown = std::min(shown, row_ends_[stored_row(row)]);
  while (shown > 0 && cells[shown - 1] == ' ') --shown;
  return shown;
}

void ScreenCopy::append_row_text(int row, std::string& out) const {
  const char* cells = row_cells(row);
  const int shown = shown_columns(row);
  if (!has_glyphs_[stored_row(row)]) {
    out.append(cells, static_cast<std::size_t>(shown));
    return;
  }
  for (int index = 0; index < shown; ++index) {
    if (cells[index] == kGlyphCell) {
      // Relies on each kGlyphCell having its map entry, as at() throws when there is none.
      out += glyphs_.at(cell_index(row, index));
    } else if (cells[index] != kRightHalf) {
      out += cells[index];
    }
  }
}

std::string ScreenCopy::row_text(int row) const {
  std::string text;
  append_row_text(row, text);
  return text;
}

TextStyle ScreenCopy::style_at(int row, int column) const {
  if (styles_.empty() || row < 1 || row > rows_ || column < 1 || column > stored_columns_) return kPlainStyle;
  return TextStyle::from_code(styles_[cell_index(row, column - 1)]);
}

std::vector<StyledRun> ScreenCopy::styled_runs(int row) const {
  std::vector<StyledRun> runs;
  const char* cells = row_cells(row);
  for (int index = 0; index < columns_; ++index) {
    if (cells[index] == kRightHalf && index > 0) continue;  // drawn with its left half
    const bool wide = index + 1 < stored_columns_ && cells[index + 1] == kRightHalf && cells[index] == kGlyphCell;
    // A wide character cut by the right edge is not drawn: a blank instead.
    const bool cut = wide && index + 1 >= columns_;
    // For 80 columns, a wide character starting at index 79 is cut; its blank is plain, so no
    // attribute shows at the edge.
    const TextStyle style = cut ? kPlainStyle : style_at(row, index + 1);
    // A new run starts only where the style changes, so neighbouring cells of one style share a
    // run.
    if (runs.empty() || runs.back().style != style) runs.push_back({index + 1, "", style});
    if (cut || (cells[index] == kRightHalf && index == 0)) {
      runs.back().text += ' ';
    } else if (cells[index] == kGlyphCell) {
      runs.back().text += glyphs_.at(cell_index(row, index));
    } else {
      runs.back().text += cells[index];
    }
  }
  return runs;
}

// Judged by the shown width: a row whose only text lies in hidden columns counts as blank.
int ScreenCopy::last_used_row() const {
  for (int row = rows_; row >= 1; --row) {
    if (shown_columns(row) > 0) return row;
  }
  return 0;
}

}  // namespace lettercross
