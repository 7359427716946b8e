#include "play/full_screen.hpp"

#include "console/display_text.hpp"

namespace lettercross {

bool FullScreen::follow_resize() {
  terminal_.follow_resize();
  if (terminal_.columns() == shown_columns_ && static_cast<int>(shown_.size()) == terminal_.rows()) return false;
  // What the terminal kept of the old screen no longer matches the new
  // layout: start from a blank one.
  terminal_.clear();
  shown_.assign(static_cast<std::size_t>(terminal_.rows()), "");
  shown_columns_ = terminal_.columns();
  return true;
}

void FullScreen::show(const std::vector<std::string>& rows) {
  for (std::size_t row = 0; row < rows.size() && row < shown_.size(); ++row) {
    if (rows[row] == shown_[row]) continue;
    // Spaces to the edge cover whatever the row showed before.
    const int rest = shown_columns_ - display_width(rows[row]);
    terminal_.put(static_cast<int>(row) + 1, 1, rows[row] + std::string(rest > 0 ? rest : 0, ' '));
    shown_[row] = rows[row];
  }
  terminal_.flush();
}

void FullScreen::leave() {
  terminal_.clear();
  terminal_.place_cursor(1, 1);
  terminal_.flush();
  shown_.clear();
}

}  // namespace lettercross
