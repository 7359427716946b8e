// Which sets of six operators a run draws. Most of the 4,096 sets give no
// grid in either way of drawing numbers (see draw_numbers), and drawing them
// made about 0.1 % of a run's puzzles in nearly 90 % of its time. The sets
// drawn are measured, by counts of draws on a fixed seed: drawing_tables.cpp,
// which tools/make_drawing_tables writes (drawing_measures.hpp).
#pragma once

#include "generate/operator_rule.hpp"

namespace lettercross {

bool drawn_in_runs(const GridOperators& ops);

// Whether the set is one a narrow rule holds in reserve and listing it
// whole found no grid: a run never lists it again, which took up to seconds.
bool known_to_have_no_grid(const GridOperators& ops);

}  // namespace lettercross
