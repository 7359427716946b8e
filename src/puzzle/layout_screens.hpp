// What the dialogue shows of a puzzle while it prepares it: the laid-out rows
// and the table of lead letters.
#pragma once

#include "console/screen.hpp"
#include "puzzle/grid_extraction.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// Rows 1, 2 and 3 as laid out, each on its own line.
void write_laid_out_rows(Screen& screen, const PuzzleLines& lines);

// Nine lines: the number's place, a move to the next print zone, its lead
// letter.
void write_lead_table(Screen& screen, const LeadLetters& leads);

}  // namespace lettercross
