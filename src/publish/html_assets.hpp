// The web page's style sheet and script, kept apart from the C++ that
// writes the page around them.
#pragma once

namespace lettercross {

// The page's CSS: the grid and letter table as in print, a phone's width,
// and a print style that leaves out the buttons.
extern const char* const kPageStyle;

// The page's JavaScript: reads the puzzles from the element
// #lettercross-data and makes each one playable.
extern const char* const kPageScript;

}  // namespace lettercross
