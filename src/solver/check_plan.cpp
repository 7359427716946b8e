#include "solver/check_plan.hpp"

namespace lettercross {
namespace {

using LetterMask = unsigned;

// The low `columns` digits of a relation are known once these letters are.
// Four columns are the whole numbers.
LetterMask column_letters(const PuzzleGrid& grid, const Relation& rel,
                          int columns) {
  LetterMask mask = 0;
  for (int cell : {rel.p, rel.q, rel.s}) {
    const auto& code = grid.number[cell].code;
    for (int i = 4 - columns; i < 4; ++i) {
      if (code[i] < kLetterCount) mask |= 1u << code[i];
    }
  }
  return mask;
}

bool within(LetterMask part, LetterMask whole) { return (part & ~whole) == 0; }

constexpr int kModulus[] = {0, 10, 100, 1000, 0};

}  // namespace

CheckPlan plan_checks(const PuzzleGrid& grid,
                      const std::array<Relation, 6>& relations) {
  // needs[r][k - 1]: the letters of the k low columns of relation r.
  std::array<std::array<LetterMask, 4>, 6> needs{};
  for (int r = 0; r < 6; ++r) {
    for (int k = 1; k <= 4; ++k) {
      needs[r][k - 1] = column_letters(grid, relations[r], k);
    }
  }

  // The outer loops fix A, B and C before anything below them is searched.
  CheckPlan plan;
  LetterMask known = 0;
  for (int t = 0; t < kOuterLoopLetters; ++t) {
    plan.order[t] = t;
    known |= 1u << t;
  }

  // Then greedy: take the letter that completes the most columns; among
  // equals, the one standing most in columns still open, the lower columns
  // counting more since they become testable first.
  for (int t = kOuterLoopLetters; t < kLetterCount; ++t) {
    int best = -1;
    int best_completed = -1;
    int best_weight = -1;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const LetterMask bit = 1u << letter;
      if (known & bit) continue;
      int completed = 0;
      int weight = 0;
      for (const auto& columns : needs) {
        for (int k = 0; k < 4; ++k) {
          if (within(columns[k], known)) continue;
          if (within(columns[k], known | bit)) ++completed;
          if (columns[k] & bit) weight += 8 >> k;
        }
      }
      if (completed > best_completed ||
          (completed == best_completed && weight > best_weight)) {
        best = letter;
        best_completed = completed;
        best_weight = weight;
      }
    }
    plan.order[t] = best;
    known |= 1u << best;
  }

  // Place each relation's checks at the first step where their letters are
  // all known; at one step the check with more columns implies the others.
  for (int r = 0; r < 6; ++r) {
    LetterMask known_before = 0;
    for (int step = 0; step <= kLetterCount; ++step) {
      const LetterMask known_now =
          step == 0 ? 0 : known_before | 1u << plan.order[step - 1];
      int strongest = 0;
      for (int k = 1; k <= 4; ++k) {
        const bool ready_now = within(needs[r][k - 1], known_now);
        const bool ready_before =
            step > 0 && within(needs[r][k - 1], known_before);
        if (ready_now && !ready_before) strongest = k;
      }
      if (strongest > 0) {
        plan.checks[step].push_back({relations[r], kModulus[strongest]});
      }
      known_before = known_now;
    }
  }
  return plan;
}

}  // namespace lettercross
