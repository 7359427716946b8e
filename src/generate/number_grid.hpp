// The nine numbers of a grid under its six operators, before letters stand
// for their digits: N1 op1 N2 = N3, N4 op2 N5 = N6, N7 op3 N8 = N9 and the
// columns N1 op4 N4 = N7, N2 op5 N5 = N8, N3 op6 N6 = N9.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "generate/operator_rule.hpp"
#include "generate/random_source.hpp"

namespace lettercross {

using GridNumbers = std::array<int, 9>;

constexpr int kLargestNumber = 9999;

// left op right when a puzzle may hold that equation, else -1. The value is
// a whole number from 1 to 9999 (no number starts with 0, so none is 0), a
// quotient is exact, and nothing is multiplied or divided by 1 nor divided
// by itself (a quotient of 1 is the same multiplication by 1 read backwards).
int combine_numbers(OpCode op, int left, int right);

// Whether the six equations state six different facts: a column that only
// restates a row (CDBA - HK = CBAJ after CBAJ + HK = CDBA) gives a solver
// nothing new. A difference is compared as the sum it undoes and a quotient
// as the product.
bool relations_all_differ(const GridOperators &ops, const GridNumbers &numbers);

// How many digits the number has.
int digit_count(int number);

// Every rule a generated grid keeps before its uniqueness is checked: the six
// equations under combine_numbers; rows a reader lays out (the first two
// numbers together have at least 5 digits in row 1, at least 4 in rows 2
// and 3); all ten digits somewhere in the nine numbers; six different
// relations.
bool numbers_follow_rules(const GridOperators &ops, const GridNumbers &numbers);

// One draw of numbers for the operators, in the way their shape allows
// (built_from_the_corner): N1, N2 and N4 drawn and N5 solved for, or built
// from the bottom-right corner. Nothing when this draw leads to no grid that
// follows the rules.
std::optional<GridNumbers> draw_numbers(const GridOperators &ops, RandomSource &random);

// The same draw, adding its work to `steps`: one for the draw, and for one
// from the corner one more for each N5 (or N9) gone through - a draw there
// may go through none or thousands.
std::optional<GridNumbers> draw_numbers(const GridOperators &ops, RandomSource &random, long &steps);

// With differences and quotients in rows 2 and 3 and columns 2 and 3, each of
// those equations, read backwards, builds its left number from the other two:
// a - b = c as b + c, a : b = c as b x c. Drawn from the bottom-right corner
// (N5, N6, N8, N9), the grid is then whole numbers by construction - N4, N2,
// N7 and N3 follow - and only row 1 and column 1 must agree on N1, whatever
// their operators. Drawing forwards closes about one such grid in thousands,
// almost all of them a row restated as a column. Differences throughout
// close for any N5 and are drawn forwards; quotients throughout close for
// any N5 too, but a forward draw rarely divides, and they are built.
bool built_from_the_corner(const GridOperators &ops);

// Every grid a draw from the corner can give for these operators (N6 and N8
// from 2 to 99, every N5 and N9 that closes), in a fixed order, each once;
// some may have several solutions. Only for sets built from the corner.
std::vector<GridNumbers> corner_grids(const GridOperators &ops);

}  // namespace lettercross
