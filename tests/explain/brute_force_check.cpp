/*
 * Searches by backtracking for an assignment of distinct digits to letters that satisfies the
 * premises and the selected equations yet contradicts a conclusion. The constructor turns
 * equations and premised carries into constraints and fixes the order in which letters are tried.
 * walk() then gives each letter its open digits, dropping a branch once a readable constraint
 * fails or the remaining letters can no longer all get digits. Each complete assignment goes to
 * contradiction(), whose first non-empty text ends the search. An empty result means that the
 * search ran to its end and found nothing against the conclusion.
 */
#include "explain/brute_force_check.hpp"

#include <algorithm>
#include <cstdint>

namespace lettercross::testing {
namespace {

using LetterMask = std::uint16_t;

// The numbers of each equation as written, left op right = result: rows
// 1-3, then columns 1-3.
constexpr std::array<std::array<int, 3>, 6> kWritten = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}}};

constexpr std::array<long, 5> kPower = {1, 10, 100, 1000, 10000};

// p + q = s or p x q = s over the grid's numbers.
struct Arithmetic {
  bool product = false;
  int p = 0;
  int q = 0;
  int s = 0;
};

// Subtraction and division are turned round so that later code only adds or multiplies: 52 - 17 =
// 35 is read as 17 + 35 = 52, with the left number as s. The fields p, q and s are indexes into
// the grid's numbers, not values.
Arithmetic arithmetic(const PuzzleGrid& grid, int equation) {
  const auto [left, right, result] = kWritten[static_cast<std::size_t>(equation)];
  switch (grid.op[static_cast<std::size_t>(equation)]) {
    case OpCode::kAdd: return {false, left, right, result};
    case OpCode::kSubtract: return {false, right, result, left};
    case OpCode::kMultiply: return {true, left, right, result};
    default: return {true, right, result, left};
  }
}

// Cells are stored highest place first, so the last two places are cells 2 and 3. Padding cells
// set no bit, as they stand for no letter.
LetterMask tail_mask(const NumberCell& number, int places) {
  LetterMask mask = 0;
  for (int i = 4 - places; i < 4; ++i) {
    const LetterCode code = number.code[static_cast<std::size_t>(i)];
    if (code != kPaddingZero) mask |= static_cast<LetterMask>(1u << code);
  }
  return mask;
}

// One thing an assignment must satisfy once all its letters have digits:
// an equation's last `places` places (all of it for 4), or a carry.
struct Constraint {
  int equation = 0;
  int places = 0;
  bool carry = false;
  int carry_value = 0;
  LetterMask letters = 0;
};

class Search {
 public:
  Search(const PuzzleGrid& grid, unsigned equations, const Premises& premises, const Conclusion& conclusion)
      : grid_(grid), premises_(premises), conclusion_(conclusion) {
    for (int e = 0; e < 6; ++e) {
      if ((equations & (1u << e)) == 0) continue;
      // The check over four places decides the equation; the shorter ones follow from it and serve
      // to drop branches early, before all its letters have digits.
      for (int places = 1; places <= 4; ++places) add({e, places, false, 0, 0});
    }
    for (const CarryClaim& carry : premises.carries) add({carry.equation, carry.place, true, carry.carry, 0});
    // The carries the step settles are read at the end: their letters only.
    for (const CarryClaim& carry : conclusion.carries) {
      // contradiction() computes these carries from digit_, so their letters must be among those
      // tried even when no constraint names them.
      involved_ |= carry_letters(carry.equation, carry.place);
    }
    order_letters();
  }

  std::string run() {
    digit_.fill(0);
    // Constraints without letters and premises that leave too few digits are settled here. If
    // either fails, no assignment exists, so nothing can contradict the conclusion.
    if (!holds_at(0) || !completes(0)) return "";
    walk(0);
    // Giving up returns a text too, so an unfinished search is not mistaken for one that found
    // nothing.
    if (tries_ > kMostTries) return "gave up after " + std::to_string(kMostTries) + " tries";
    return found_;
  }

 private:
  static constexpr long kMostTries = 20'000'000;

  LetterMask carry_letters(int equation, int place) const {
    const Arithmetic a = arithmetic(grid_, equation);
    return static_cast<LetterMask>(tail_mask(grid_.number[a.p], place) | tail_mask(grid_.number[a.q], place));
  }

  void add(Constraint constraint) {
    const Arithmetic a = arithmetic(grid_, constraint.equation);
    constraint.letters = carry_letters(constraint.equation, constraint.places);
    // A carry depends on the two addends alone, so the letters of s are left out and the
    // constraint can be read sooner.
    if (!constraint.carry) constraint.letters |= tail_mask(grid_.number[a.s], constraint.places);
    involved_ |= constraint.letters;
    constraints_.push_back(constraint);
  }

  // The letters tried, those of the last places first, and after which of
  // them each constraint can be read.
  void order_letters() {
    // Constraints on few places involve few letters; trying those first lets wrong digits fail
    // near the root of the search.
    std::stable_sort(constraints_.begin(), constraints_.end(),
                     [](const Constraint& a, const Constraint& b) { return a.places < b.places; });
    LetterMask ordered = 0;
    for (const Constraint& constraint : constraints_) {
      for (int letter = 0; letter < kLetterCount; ++letter) {
        if ((constraint.letters & (1u << letter)) != 0 && (ordered & (1u << letter)) == 0) {
          order_.push_back(letter);
          ordered |= static_cast<LetterMask>(1u << letter);
        }
      }
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if ((involved_ & (1u << letter)) != 0 && (ordered & (1u << letter)) == 0) order_.push_back(letter);
    }
    // Entry k holds what becomes readable with the k-th letter. With the order A, B, C, a
    // constraint on A and C lands in entry 3, and one without letters in entry 0.
    read_after_.assign(order_.size() + 1, {});
    for (const Constraint& constraint : constraints_) {
      std::size_t after = 0;
      for (std::size_t i = 0; i < order_.size(); ++i) {
        if ((constraint.letters & (1u << order_[i])) != 0) after = i + 1;
      }
      read_after_[after].push_back(constraint);
    }
  }

  long tail(int number, int places) const {
    long value = 0;
    for (int i = 4 - places; i < 4; ++i)
      value = 10 * value + digit_[grid_.number[number].code[static_cast<std::size_t>(i)]];
    return value;
  }

  // The carry into the place left of the last `place` ones: tails 47 and 68 give 115 / 100 = 1.
  // The tails are added whatever the operation, so a claim fits only equations that read as sums.
  int carry_of(int equation, int place) const {
    const Arithmetic a = arithmetic(grid_, equation);
    return static_cast<int>((tail(a.p, place) + tail(a.q, place)) / kPower[static_cast<std::size_t>(place)]);
  }

  bool holds(const Constraint& constraint) const {
    if (constraint.carry) return carry_of(constraint.equation, constraint.places) == constraint.carry_value;
    const Arithmetic a = arithmetic(grid_, constraint.equation);
    const long p = tail(a.p, constraint.places);
    const long q = tail(a.q, constraint.places);
    const long left = a.product ? p * q : p + q;
    const long s = tail(a.s, constraint.places);
    if (constraint.places == 4) return left == s;
    // The places further left are still unknown, so only the remainder counts: for two places, 12
    // x 34 = 408 leaves 8, which matches a tail of 08.
    return left % kPower[static_cast<std::size_t>(constraint.places)] == s;
  }

  bool holds_at(std::size_t tried) const {
    return std::all_of(read_after_[tried].begin(), read_after_[tried].end(),
                       [&](const Constraint& constraint) { return holds(constraint); });
  }

  // Digits the premises allow the letter, less those held by letters already tried, and less 0 for
  // a letter flagged as leading.
  DigitSet open(int letter) const {
    DigitSet set = premises_.digits[static_cast<std::size_t>(letter)] & static_cast<DigitSet>(~used_);
    if (grid_.lead.flag[static_cast<std::size_t>(letter)] != 0) set &= static_cast<DigitSet>(~digit_bit(0));
    return set;
  }

  // Whether the letters not tried yet (from `tried` on, and those outside
  // the equations) can each still take a digit of their own; with
  // `fixed_letter`, one of them given `fixed_digit`.
  bool completes(std::size_t tried, int fixed_letter = -1, int fixed_digit = 0) const {
    // This is a matching of letters to digits. Looking at each set alone would not do: two letters
    // that can both take only 7 have non-empty sets but no common solution.
    std::vector<DigitSet> sets;
    auto add = [&](int letter) {
      DigitSet set = open(letter);
      if (fixed_letter >= 0) {
        // The fixed letter keeps at most its digit and the others lose it. If that digit is not
        // open to the letter, its set becomes empty and the matching fails.
        set &= letter == fixed_letter ? digit_bit(fixed_digit) : static_cast<DigitSet>(~digit_bit(fixed_digit));
      }
      sets.push_back(set);
    };
    for (std::size_t i = tried; i < order_.size(); ++i) add(order_[i]);
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if ((involved_ & (1u << letter)) == 0) add(letter);
    }
    std::array<int, 10> holder;
    holder.fill(-1);
    for (std::size_t i = 0; i < sets.size(); ++i) {
      std::array<bool, 10> seen{};
      if (!augment(sets, static_cast<int>(i), holder, seen)) return false;
    }
    return true;
  }

  // Gives `who` a digit, moving earlier holders if needed. If letter 0 holds 3 but may take 4, and
  // letter 1 may take only 3, letter 0 moves to 4 and letter 1 gets 3. `seen` keeps the recursion
  // from trying a digit twice, so it must start empty for each new letter.
  static bool augment(const std::vector<DigitSet>& sets, int who, std::array<int, 10>& holder,
                      std::array<bool, 10>& seen) {
    const DigitSet set = sets[static_cast<std::size_t>(who)];
    for (int digit = 0; digit < 10; ++digit) {
      if ((set & digit_bit(digit)) == 0 || seen[static_cast<std::size_t>(digit)]) continue;
      seen[static_cast<std::size_t>(digit)] = true;
      int& held = holder[static_cast<std::size_t>(digit)];
      if (held < 0 || augment(sets, held, holder, seen)) {
        held = who;
        return true;
      }
    }
    return false;
  }

  void walk(std::size_t tried) {
    if (!found_.empty() || ++tries_ > kMostTries) return;
    if (tried == order_.size()) {
      // An empty text means that this assignment agrees with the conclusion, and the search goes
      // on with the next one.
      found_ = contradiction();
      return;
    }
    const int letter = order_[tried];
    // The set is taken once, before any digit is marked used; left & (left - 1) clears its lowest
    // bit, so digits are tried in ascending order.
    for (DigitSet left = open(letter); left != 0; left &= left - 1) {
      const int digit = lowest_digit(left);
      digit_[static_cast<std::size_t>(letter)] = digit;
      used_ |= digit_bit(digit);
      if (holds_at(tried + 1) && completes(tried + 1)) walk(tried + 1);
      // The digit must be released before the next one is tried, or the letters further down would
      // find it taken.
      used_ &= static_cast<DigitSet>(~digit_bit(digit));
      digit_[static_cast<std::size_t>(letter)] = 0;
      if (!found_.empty()) return;
    }
  }

  std::string assignment() const {
    std::string text;
    for (const int letter : order_) text += std::string(1, kLetters[letter]) + std::to_string(digit_[letter]) + " ";
    return text;
  }

  // What a complete assignment of the equations' letters contradicts.
  std::string contradiction() const {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const DigitSet gone = conclusion_.gone[static_cast<std::size_t>(letter)];
      if ((involved_ & (1u << letter)) != 0) {
        if ((gone & digit_bit(digit_[letter])) != 0) {
          return assignment() + "keeps " + kLetters[letter] + " = " + std::to_string(digit_[letter]);
        }
        continue;
      }
      // A letter outside the equations has no digit in the assignment. A digit said to be gone
      // counts as still possible only if all the other such letters can get digits beside it.
      for (DigitSet left = gone & open(letter); left != 0; left &= left - 1) {
        if (completes(order_.size(), letter, lowest_digit(left))) {
          return assignment() + "leaves " + kLetters[letter] + " = " + std::to_string(lowest_digit(left)) + " open";
        }
      }
    }
    for (const CarryClaim& carry : conclusion_.carries) {
      if (carry_of(carry.equation, carry.place) != carry.carry) {
        return assignment() + "has another carry into place " + std::to_string(carry.place) + " of equation " +
               std::to_string(carry.equation + 1);
      }
    }
    return "";
  }

  // The inputs are held by reference and must outlive the search.
  const PuzzleGrid& grid_;
  const Premises& premises_;
  const Conclusion& conclusion_;
  std::vector<Constraint> constraints_;
  LetterMask involved_ = 0;
  std::vector<int> order_;
  std::vector<std::vector<Constraint>> read_after_;
  // tail() looks up padding cells here as well as letters; walk() writes only letters' entries, so
  // the extra one keeps its 0.
  std::array<int, kLetterCount + 1> digit_{};
  DigitSet used_ = 0;
  long tries_ = 0;
  std::string found_;
};

}  // namespace

std::string counterexample(const PuzzleGrid& grid, unsigned equations, const Premises& premises,
                           const Conclusion& conclusion) {
  // A new Search for each call matters, as run() does not reset the try count or the text found.
  return Search(grid, equations, premises, conclusion).run();
}

}  // namespace lettercross::testing
