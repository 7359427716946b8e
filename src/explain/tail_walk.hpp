// The last places of an equation tried letter by letter from the units up,
// with the values of its two terms and its result kept as the letters are
// tried: each digit adds its letter's place values, so a place is checked
// with one product or sum and no number is read again digit by digit.
#pragma once

#include <array>
#include <vector>

#include "explain/digit_support.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// What a digit of 1 for each letter of a walk adds to the last places read
// of the left term, the right term and the result: the place values where
// the letter stands there, summed.
struct TailWeights {
  std::array<long, kLetterCount> left{};
  std::array<long, kLetterCount> right{};
  std::array<long, kLetterCount> result{};
};

// The weights of `order`'s letters in the last `width` places of the
// relation's numbers.
TailWeights tail_weights(const GridView& view, const Relation& relation, int width, const WalkOrder& order);

// How the last places are read.
struct TailForm {
  bool sum = true;     // p + q = s, else p x q = s
  bool whole = false;  // the whole equation, else the last `places` places
  int places = 4;
};

// Every combination of the open digits of `order`'s letters (all different)
// for which the last places hold, or enough of them to know that nothing
// more is learnt (as supported_digits); for a sum's last places the marks
// say the carry out (bit 0 for 0, bit 1 for 1). `letters`, the same
// letters in reading order, orders the first few.
Support tail_support(const Domains& domains, const std::vector<int>& letters, const WalkOrder& order,
                     const TailWeights& weights, const TailForm& form, const MarksWanted& wanted);

}  // namespace lettercross
