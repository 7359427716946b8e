#include "solver/check_plan.hpp"

namespace lettercross {
namespace {

using LetterMask = unsigned;
constexpr int kWidth = static_cast<int>(kNumberWidth);

// The low `columns` digits of a relation are known once these letters are.
// Four columns are the whole numbers.
LetterMask column_letters(const PuzzleGrid& grid, const Relation& rel, int columns) {
  LetterMask mask = 0;
  for (int cell : {rel.p, rel.q, rel.s}) {
    if (cell == kZeroNumber) continue;
    const auto& code = grid.number[cell].code;
    for (int i = kWidth - columns; i < kWidth; ++i) {
      if (code[i] < kLetterCount) mask |= 1u << code[i];
    }
  }
  return mask;
}

bool within(LetterMask part, LetterMask whole) { return (part & ~whole) == 0; }

constexpr int kModulus[] = {0, 10, 100, 1000, 0};

// needs[r][k - 1]: the letters of the k low columns of relation r; k of 4
// is the whole relation.
using ColumnNeeds = std::array<std::array<LetterMask, kNumberWidth>, 6>;

ColumnNeeds column_needs(const PuzzleGrid& grid, const std::array<Relation, 6>& relations) {
  ColumnNeeds needs{};
  for (int r = 0; r < 6; ++r) {
    for (int k = 1; k <= kWidth; ++k) needs[r][k - 1] = column_letters(grid, relations[r], k);
  }
  return needs;
}

// The first `fixed` letters in letter order (A, B and C when the outer loops
// fix them before anything below them is searched). Then greedy: the letter
// that completes the most columns; among equals, the one standing most in
// columns still open, the lower columns counting more since they become
// testable first.
std::array<int, kLetterCount> order_letters(const ColumnNeeds& needs, int fixed) {
  std::array<int, kLetterCount> order{};
  LetterMask known = 0;
  for (int t = 0; t < fixed; ++t) {
    order[t] = t;
    known |= 1u << t;
  }
  for (int t = fixed; t < kLetterCount; ++t) {
    int best = -1;
    int best_completed = -1;
    int best_weight = -1;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const LetterMask bit = 1u << letter;
      if (known & bit) continue;
      int completed = 0;
      int weight = 0;
      for (const auto& columns : needs) {
        for (int k = 0; k < kWidth; ++k) {
          if (within(columns[k], known)) continue;
          if (within(columns[k], known | bit)) ++completed;
          if (columns[k] & bit) weight += 8 >> k;
        }
      }
      if (completed > best_completed || (completed == best_completed && weight > best_weight)) {
        best = letter;
        best_completed = completed;
        best_weight = weight;
      }
    }
    order[t] = best;
    known |= 1u << best;
  }
  return order;
}

// Each relation's checks go to the first step where their letters are all
// known; at one step the check with more columns implies the others.
std::array<std::vector<ColumnCheck>, kLetterCount + 1> place_checks(const ColumnNeeds& needs,
                                                                    const std::array<int, kLetterCount>& order,
                                                                    const std::array<Relation, 6>& relations) {
  std::array<std::vector<ColumnCheck>, kLetterCount + 1> checks;
  for (int r = 0; r < 6; ++r) {
    LetterMask known_before = 0;
    for (int step = 0; step <= kLetterCount; ++step) {
      const LetterMask known_now = step == 0 ? 0 : known_before | 1u << order[step - 1];
      int strongest = 0;
      for (int k = 1; k <= kWidth; ++k) {
        const bool ready_now = within(needs[r][k - 1], known_now);
        const bool ready_before = step > 0 && within(needs[r][k - 1], known_before);
        if (ready_now && !ready_before) strongest = k;
      }
      if (strongest > 0) checks[step].push_back({relations[r], kModulus[strongest]});
      known_before = known_now;
    }
  }
  return checks;
}

}  // namespace

CheckPlan plan_checks(const PuzzleGrid& grid, const std::array<Relation, 6>& relations, int fixed_letters) {
  const ColumnNeeds needs = column_needs(grid, relations);
  CheckPlan plan;
  plan.order = order_letters(needs, fixed_letters);
  plan.checks = place_checks(needs, plan.order, relations);
  return plan;
}

}  // namespace lettercross
