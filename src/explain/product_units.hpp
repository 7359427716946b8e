// The units of a product read a whole set of digits at a time: with the
// first factor's digit fixed, the second factor's digits whose product
// ends in an open digit of the result come from a table, ten sets a digit.
#pragma once

#include <optional>
#include <vector>

#include "explain/digit_support.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// The units of p x q = s when they are three different letters.
struct UnitLetters {
  LetterCode p = kPaddingZero;
  LetterCode q = kPaddingZero;
  LetterCode s = kPaddingZero;
};

// The units' letters of a product in that form, or nothing.
std::optional<UnitLetters> unit_letters_of(const GridView& view, const Relation& relation);

// Every combination of the three letters' open digits (all different)
// whose product ends in the result's digit, exactly as trying each one
// finds them; `letters` is the check's reading order, which orders the
// first few.
Support product_units_support(const Domains& domains, const UnitLetters& units, const std::vector<int>& letters);

}  // namespace lettercross
