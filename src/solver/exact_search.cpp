#include "solver/exact_search.hpp"

#include "solver/assignment.hpp"
#include "solver/equation_check.hpp"
#include "solver/letter_weights.hpp"
#include "solver/outer_loops.hpp"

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
class ExactWalk {
 public:
  ExactWalk(const PuzzleGrid& grid, SearchEvents& events)
      : grid_(grid), events_(events), weights_(letter_weights<float>(grid)) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      range_[letter] =
          kAllDigits & ~((1u << start_digit(grid.lead, letter)) - 1);
    }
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
    for (unsigned open = range_[L] & ~used; open != 0 && !stopped_; open &= open - 1) {
      const int d = kLowestDigit[open];
      digits_[L] = static_cast<std::uint8_t>(d);
      NumberValues values;
      add_letter(values, outer, L, d);
      if constexpr (L + 1 < kLetterCount) {
        descend<L + 1>(used | (1u << d), values);
      } else if (check_number_values(grid_, values, scratch_)) {
        stopped_ = events_.solution_found(to_digit_table(digits_)) == SearchStep::kStop;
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
};

}  // namespace

bool search_exact(const PuzzleGrid& grid, SearchEvents& events) {
  return ExactWalk(grid, events).run();
}

}  // namespace lettercross
