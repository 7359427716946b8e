// The checks that read an equation place by place from the right: one column
// of a sum with its carry, the last few places of any equation, the whole
// equation, each by trying the open digits of the letters it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "explain/column_sets.hpp"
#include "explain/deduction.hpp"
#include "explain/digit_support.hpp"
#include "explain/grid_view.hpp"
#include "explain/product_units.hpp"
#include "explain/tail_walk.hpp"

namespace lettercross {

// A set of letters, bit `code` for each.
using LetterSet = std::uint16_t;

// One way to read one equation, and what it costs a person: the letters it
// reads and how many of them are still undecided.
struct PlaceCheck {
  int equation = 0;
  CheckShape shape = CheckShape::kPlaces;
  int places = 0;  // kPlaces
  int column = 0;  // kColumn
  std::vector<int> letters;
  LetterSet letter_set = 0;  // the same, a bit each
  int undecided = 0;
  // The letters as the check tries them: a tail's from the units up.
  WalkOrder order;
  // Quicker ways to the same conclusion, where the check's form allows:
  // a sum's column or a product's units of three different letters read a
  // set of digits at a time (column_sets.hpp, product_units.hpp), other
  // tails trying their letters with their numbers' values kept as they go
  // (tail_walk.hpp). Without them a check tries its combinations one by
  // one, reading the numbers again at each place.
  std::optional<ColumnLetters> column_sets;
  std::optional<UnitLetters> unit_sets;
  std::optional<TailWeights> tail_weights;
};

// The most checks a grid offers: four columns, two tails and the whole of
// each of six equations.
constexpr std::size_t kMostPlaceChecks = 6 * 7;

// The letters with more than one digit open.
LetterSet undecided_letters(const Domains& domains);

// How many of `letters` have more than one digit open.
int undecided_among(const Domains& domains, const std::vector<int>& letters);

// Every check the grid offers, in reading order.
std::vector<PlaceCheck> place_checks(const GridView& view, const Domains& domains);

// What the check concludes: digits ruled out or a carry settled; nothing
// when it learns nothing new, or when it would have to try more than `most`
// combinations. A conclusion may leave its letters without digits.
std::optional<Deduction> run_check(const GridView& view, const Domains& domains, const CarryFacts& carries,
                                   const PlaceCheck& check, long most);

// The digit of each letter of `number` at `place` (0 = units), the padding
// code when the number has no letter there.
inline LetterCode code_at(const NumberView& number, int place) { return number.code[3 - place]; }

// The places a sum's terms fill: its columns.
int sum_columns(const GridView& view, const Relation& relation);

}  // namespace lettercross
