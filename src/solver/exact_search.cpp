#include "solver/exact_search.hpp"

#include <cmath>

#include "solver/assignment.hpp"
#include "solver/check_plan.hpp"
#include "solver/equation_check.hpp"
#include "solver/letter_weights.hpp"
#include "solver/outer_loops.hpp"
#include "solver/scratch_dependence.hpp"

namespace lettercross {
namespace {

constexpr unsigned kAllDigits = (1u << 10) - 1;

// The lowest digit in a set of digits, one bit per digit.
constexpr std::array<std::uint8_t, kAllDigits + 1> lowest_digit_table() {
  std::array<std::uint8_t, kAllDigits + 1> table{};
  for (unsigned set = 1; set <= kAllDigits; ++set) {
    std::uint8_t d = 0;
    while ((set & (1u << d)) == 0) ++d;
    table[set] = d;
  }
  return table;
}
constexpr auto kLowestDigit = lowest_digit_table();

// The number values are built up loop by loop, each level adding its letter's
// share to the values of the level above, so the innermost level pays for one
// letter only. All values stay whole numbers below 10000 and hence exact in a
// float, so they equal what the check would compute from the digit table.
//
// When row 1 computes no value, a check gets past it only if N3 equals the
// scratch result, and a check that fails there leaves that result as it was.
// Every other assignment can be skipped, and those left are the ones whose
// letters of N3 hold the scratch result's digits: the walk narrows those
// letters' loops to one digit, and narrows them anew whenever a check changes
// the scratch result. The loops above the letter being walked then hold
// digits chosen for the old result; where one no longer fits, nothing below
// it can get past row 1, and the walk goes on above it.
class ExactWalk {
 public:
  ExactWalk(const PuzzleGrid& grid, SearchEvents& events)
      : grid_(grid),
        events_(events),
        weights_(letter_weights<float>(grid)),
        row1_computes_nothing_(equation_value_kinds(grid)[0] == ValueKind::kNever) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      range_[letter] =
          kAllDigits & ~((1u << start_digit(grid.lead, letter)) - 1);
    }
    allowed_.fill(kAllDigits);
    if (row1_computes_nothing_) narrow_to_scratch();
  }

  bool run() {
    return walk_outer_loops(grid_.lead, events_,
                            [this](int a, int b, int c) { return below_c(a, b, c); });
  }

 private:
  bool below_c(int a, int b, int c) {
    NumberValues values{};
    add_letter(values, values, 0, a);
    add_letter(values, values, 1, b);
    add_letter(values, values, 2, c);
    digits_[0] = static_cast<std::uint8_t>(a);
    digits_[1] = static_cast<std::uint8_t>(b);
    digits_[2] = static_cast<std::uint8_t>(c);
    if (!loops_fit(kOuterLoopLetters)) return true;
    descend<3>((1u << a) | (1u << b) | (1u << c), values);
    return !stopped_;
  }

  void add_letter(NumberValues& out, const NumberValues& in, int letter,
                  int digit) const {
    const float d = static_cast<float>(digit);
    for (int n = 0; n < 9; ++n) out[n] = in[n] + d * weights_[letter][n];
  }

  // The loop of letter L: skipping the digits the outer loops hold leaves
  // exactly the assignments of ten different digits, in loop order.
  template <int L>
  void descend(unsigned used, const NumberValues& outer) {
    unsigned narrowing = narrowings_;
    for (unsigned open = range_[L] & allowed_[L] & ~used; open != 0 && !stopped_;) {
      const int d = kLowestDigit[open];
      digits_[L] = static_cast<std::uint8_t>(d);
      NumberValues values;
      add_letter(values, outer, L, d);
      if constexpr (L + 1 < kLetterCount) {
        descend<L + 1>(used | (1u << d), values);
      } else {
        check(values);
      }
      open &= open - 1;
      if (narrowing != narrowings_) {
        narrowing = narrowings_;
        if (!loops_fit(L)) return;
        open &= allowed_[L];
      }
    }
  }

  void check(const NumberValues& values) {
    const float before = scratch_.value;
    if (check_number_values(grid_, values, scratch_)) {
      stopped_ = events_.solution_found(to_digit_table(digits_)) == SearchStep::kStop;
    }
    if (row1_computes_nothing_ && scratch_.value != before) narrow_to_scratch();
  }

  // Whether the digits of the letters before `letter` are still allowed.
  bool loops_fit(int letter) const {
    for (int outer = 0; outer < letter; ++outer) {
      if ((allowed_[outer] & (1u << digits_[outer])) == 0) return false;
    }
    return true;
  }

  // The digits N3's letters must have to equal the scratch result: none at
  // all when it is no whole number of four places or has a digit other than
  // 0 where N3 has no letter.
  void narrow_to_scratch() {
    ++narrowings_;
    allowed_.fill(kAllDigits);
    const float result = scratch_.value;
    if (!(result >= 0.0f && result <= 9999.0f && result == std::floor(result))) {
      allowed_.fill(0);
      return;
    }
    int value = static_cast<int>(result);
    const NumberCell& n3 = grid_.number[kEquations[0].result];
    for (int place = static_cast<int>(kNumberWidth) - 1; place >= 0; --place, value /= 10) {
      const LetterCode code = n3.code[place];
      if (code < kLetterCount) {
        allowed_[code] &= 1u << (value % 10);
      } else if (value % 10 != 0) {
        allowed_.fill(0);
        return;
      }
    }
  }

  const PuzzleGrid& grid_;
  SearchEvents& events_;
  const LetterWeights<float> weights_;
  // The digits of each letter's loop, one bit per digit.
  std::array<unsigned, kLetterCount> range_{};
  Assignment digits_{};
  ScratchResult scratch_;
  bool stopped_ = false;
  const bool row1_computes_nothing_;
  // The digits each letter's loop may take for the scratch result to get
  // past row 1; all digits when row 1 computes a value.
  std::array<unsigned, kLetterCount> allowed_{};
  // Counts the changes of allowed_, so a loop notices one below it.
  unsigned narrowings_ = 0;
};

}  // namespace

bool search_exact(const PuzzleGrid& grid, SearchEvents& events) {
  return ExactWalk(grid, events).run();
}

}  // namespace lettercross
