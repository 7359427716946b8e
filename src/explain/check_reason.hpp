// Why a check that leaves many combinations rules digits out, as data: for
// each digit it rules out, what goes wrong with it. A person does not try a
// product's units fifty ways; they know a square never ends in 7, or that a
// factor 5 makes the product end in 0 or 5. The words come later (step_text).
#pragma once

#include <vector>

#include "explain/deduction.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

enum class DigitFailure {
  // The result's last digit: the product's units never take it.
  kNoEnding,
  // A factor's digit: with it the product ends only in `endings`, none of
  // them a digit the result's letter has left.
  kEndingsMiss,
  // With the digit, the one other letter still open would need one of
  // `needed`, none of them left for it.
  kNeedsOther,
  // Every way the places hold with the digit gives another letter the same
  // digit (one of `repeaters`), or else gives `first` and `second` one digit.
  // With `letter` -1 the digit fails so for each of `repeaters`.
  kSharesDigit,
  // A factor 1 leaves the other factor's digit in the product's units, where
  // another letter stands (`letter` is -1: it holds for either factor).
  kTimesOne,
};

// The pattern behind kNoEnding: what a person knows of a product's units.
enum class EndingPattern {
  kDigitsLeft,  // the units the open digits give, listed
  kSquare,      // no square ends in 2, 3, 7 or 8
  kFactorFive,  // a factor 5 makes the product end in 0 or 5
  kEvenFactor,  // an even factor makes the product even
};

struct FailureGroup {
  DigitFailure why = DigitFailure::kNoEnding;
  int letter = 0;
  DigitSet digits = 0;   // the letter's digits ruled out this way
  // kNoEnding: the units the product can take; kEndingsMiss: with these
  // digits, or 0 when the result's letter has fewer digits left (`needed`).
  DigitSet endings = 0;
  int other = -1;        // kNeedsOther: the letter still open; kEndingsMiss: the result's letter
  DigitSet needed = 0;   // kNeedsOther: the digits it would need; kEndingsMiss: the result's letter's
  int first = -1;        // kSharesDigit: the letters that would share a digit
  int second = -1;
  unsigned repeaters = 0;  // kSharesDigit: the letters that would repeat the digit, a bit each
};

struct CheckReason {
  // False when some digit ruled out fits none of the failures above: the
  // step then falls back on a sentence that names the kind of check.
  bool explained = false;
  EndingPattern pattern = EndingPattern::kDigitsLeft;
  int even_factor = -1;  // kEvenFactor: the letter whose digits left are all even
  std::vector<FailureGroup> groups;
};

// The reason for `deduction`, a check on the last places or the whole of an
// equation, drawn from the digits open before it.
CheckReason check_reason(const GridView& view, const Deduction& deduction, const Domains& before);

}  // namespace lettercross
