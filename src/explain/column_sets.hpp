// One column of a sum read a whole set of digits at a time. With the first
// term's digit and the carry in fixed, the result digit is the second
// term's shifted round the ten digits, so the second term's digits that
// fit are its open set and the result's set shifted back: a handful of
// operations for what trying each pair of digits does in a hundred.
#pragma once

#include <optional>
#include <vector>

#include "explain/digit_support.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// A column whose terms and result there are three different letters and
// whose result, in the sum's last column, goes on above it by at most one
// more letter (the carry out) before its padding.
struct ColumnLetters {
  LetterCode p = kPaddingZero;
  LetterCode q = kPaddingZero;
  LetterCode s = kPaddingZero;
  // The sum's last column below its top place: the result must match in
  // full, its letter above (padding when there is none) standing for the
  // carry out.
  bool last = false;
  LetterCode above = kPaddingZero;
};

// The column's letters in that form, or nothing: column `column` of a sum
// with `columns` columns.
std::optional<ColumnLetters> column_letters_of(const GridView& view, const Relation& relation, int column,
                                               int columns);

// Every combination of the letters' open digits (all different) that holds
// with the carry in `carry_in` (-1: either), exactly as trying each one
// finds them; `letters` is the check's reading order, which orders the
// first few.
Support column_support(const Domains& domains, const ColumnLetters& column, int carry_in,
                       const std::vector<int>& letters);

}  // namespace lettercross
