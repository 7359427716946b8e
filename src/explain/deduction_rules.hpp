// The rules a person uses on these grids, one function each. Every rule reads
// the grid and the digits still open, and returns its first conclusion that
// rules out a digit (on the first equation where it finds one), or nothing.
// A conclusion may leave a letter without digits: the puzzle then has no
// solution under what is open.
#pragma once

#include <optional>

#include "explain/deduction.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// A letter that leads a number is not 0.
std::optional<Deduction> leading_letters_rule(const GridView& view, const Domains& domains);

// The units column: the last digits alone must agree (modulo 10).
std::optional<Deduction> units_rule(const GridView& view, const Domains& domains);

// x·y = x means y = 1 or x = 0, and a number that holds a letter is not 0.
std::optional<Deduction> identity_rule(const GridView& view, const Domains& domains);

// A product of two one-digit numbers that is one digit.
std::optional<Deduction> small_products_rule(const GridView& view, const Domains& domains);

// A sum longer than both its terms starts with 1.
std::optional<Deduction> length_rule(const GridView& view, const Domains& domains);

// The last two, three or four places with their carries (modulo 100, 1000),
// and at last the whole equation.
std::optional<Deduction> carries_rule(const GridView& view, const Domains& domains);

// The largest and smallest value each number can take with the digits
// still open: a digit that puts the two sides out of reach of each other goes.
std::optional<Deduction> bounds_rule(const GridView& view, const Domains& domains);

// The ten letters take the ten digits: a digit that only one letter can still
// take is that letter's.
std::optional<Deduction> all_different_rule(const GridView& view, const Domains& domains);

}  // namespace lettercross
