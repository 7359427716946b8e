// The named patterns a person looks for, one function each. Every rule reads
// the grid and the digits still open, and returns its first conclusion that
// rules out a digit (on the first equation where it finds one), or nothing.
// A conclusion may leave a letter without digits: the puzzle then has no
// solution under what is open. The checks that read places are in
// place_checks.hpp.
#pragma once

#include <optional>

#include "explain/deduction.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// A letter that leads a number is not 0.
std::optional<Deduction> leading_letters_rule(const GridView& view, const Domains& domains);

// x·y = x means y = 1 or x = 0, and a number that holds a letter is not 0.
std::optional<Deduction> identity_rule(const GridView& view, const Domains& domains);

// A sum longer than both its terms starts with 1.
std::optional<Deduction> length_rule(const GridView& view, const Domains& domains);

// The largest and smallest value each side of equation `e` can take, read
// from the leading places: a digit that puts the two sides out of reach of
// each other goes, one letter at a time, one range per direction. It reads
// only the digits of the equation's letters.
std::optional<Deduction> bounds_on_equation(const GridView& view, int e, const Domains& domains);

// The columns of a sum written out once their carries are known, in and
// out: one column whose carry out is known ("C + J + 1 = H + 10"), or two
// put together by taking out a letter they share ("C + H = 10 and
// C + J + 1 = H, so 2C + J = 9"). Only when that rules out a digit the
// columns' own checks, one at a time, would leave.
std::optional<Deduction> column_relation_rule(const GridView& view, const Domains& domains, const CarryFacts& carries);
// The same on equation `equation` alone: it reads only that equation's
// letters and carries.
std::optional<Deduction> column_relation_on(const GridView& view, int equation, const Domains& domains,
                                            const CarryFacts& carries);

// The column relation of `deduction` (its equation and columns) drawn again
// from these facts; nothing when it rules out nothing new there.
std::optional<Deduction> column_relation_again(const GridView& view, const Domains& domains, const CarryFacts& carries,
                                               const Deduction& deduction);

// The places of its equation whose carries a column relation reads.
std::vector<int> carries_read(const Deduction& deduction);

// The ten letters take the ten digits: a digit that only one letter can still
// take is that letter's.
std::optional<Deduction> all_different_rule(const GridView& view, const Domains& domains);

}  // namespace lettercross
