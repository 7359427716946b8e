// The six equations of a grid rewritten without subtraction and division, so
// that every one reads "p + q = s" or "p * q = s" over whole numbers.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

enum class RelationKind : std::uint8_t { kSum, kProduct };

// An index past N1..N9 for the number 0, so that "p + 0 = s" says that two
// numbers are equal. Only the searches of grids whose checks compare numbers
// with one another use it.
constexpr int kZeroNumber = 9;

// p + q = s or p * q = s, with p, q and s indexes of N1..N9 (0..8) or
// kZeroNumber.
struct Relation {
  RelationKind kind;
  int p;
  int q;
  int s;
};

// x - y = z becomes y + z = x, and x : y = z becomes y * z = x.
//
// For the grids this is used on, every operator is one of the four and no
// divisor can be 0. The numbers are whole, at most 9999, so each relation
// holds exactly when the equation's float check does: sums and differences
// are exact in a float; a product above 9999 rounds to at least 10000 and
// below 2^24 is exact; a quotient x / y with a fraction lies at least 1 / y
// from the nearest whole number n, while rounding moves it by at most
// n * 2^-24, and n * y <= x <= 9999 keeps 1 / y far above that.
std::array<Relation, 6> grid_relations(const PuzzleGrid& grid);

}  // namespace lettercross
