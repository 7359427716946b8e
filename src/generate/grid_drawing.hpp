// How numbers are drawn for each set of six operators. Drawing forwards
// (N1, N2 and N4, then N5 solved for) or building from the bottom-right
// corner, where that is possible, differ by orders of magnitude from one set
// to another, and most sets give no grid either way: of the 4,096 sets 381
// gave grids at a useful rate. The rest made about 0.1 % of the puzzles of a
// run while their draws took nearly 90 % of its time, so a run draws its
// operators among the listed sets only (see OperatorRule::drawn_sets).
#pragma once

#include "generate/operator_rule.hpp"

namespace lettercross {

enum class GridDrawing { kRarelyCloses, kForwards, kFromTheCorner };

GridDrawing grid_drawing(const GridOperators& ops);

}  // namespace lettercross
