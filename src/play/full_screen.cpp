#include "play/full_screen.hpp"

namespace lettercross {

void FullScreen::enter() {
  terminal_.use_alternate_screen(true);
  shown_.clear();
  shown_columns_ = 0;
}

bool FullScreen::follow_resize() {
  terminal_.follow_resize();
  if (terminal_.columns() == shown_columns_ && static_cast<int>(shown_.size()) == terminal_.rows()) return false;
  // What the terminal kept of the old screen no longer matches the new
  // layout: start from a blank one.
  terminal_.clear();
  shown_.assign(static_cast<std::size_t>(terminal_.rows()), {});
  shown_columns_ = terminal_.columns();
  return true;
}

void FullScreen::repaint() { shown_columns_ = 0; }

void FullScreen::show(const ScreenCopy& frame) {
  for (int row = 1; row <= frame.rows() && row <= static_cast<int>(shown_.size()); ++row) {
    std::vector<StyledRun> runs = frame.styled_runs(row);
    std::vector<StyledRun>& shown = shown_[static_cast<std::size_t>(row - 1)];
    if (runs == shown) continue;
    // The runs cover the row to its last column, so spaces cover whatever
    // it showed before.
    for (const StyledRun& run : runs) {
      if (run.style.plain()) {
        terminal_.put(row, run.column, run.text);
      } else {
        terminal_.put_styled(row, run.column, run.text, run.style);
      }
    }
    shown = std::move(runs);
  }
  terminal_.flush();
}

void FullScreen::leave() {
  terminal_.clear();
  terminal_.place_cursor(1, 1);
  terminal_.use_alternate_screen(false);
  terminal_.flush();
  shown_.clear();
  shown_columns_ = 0;
}

}  // namespace lettercross
