// Where each fact of a walk came from: for every letter and digit the step
// that took the digit away, for every carry the step that settled it. A
// step's `uses` are then every step whose conclusion it reads: for each
// letter it reads, the steps that took its missing digits; for each carry it
// reads, the step that settled it. Not only the last step that narrowed a
// letter: a conclusion that reads B ∈ {2, 7} rests on every step that took
// B's other digits away.
#pragma once

#include <array>
#include <vector>

#include "explain/grid_view.hpp"
#include "explain/step_facts.hpp"

namespace lettercross {

// Every letter whose digits a deduction reads: a bounds step reads the range
// of each letter of its equation, a digit only one letter can take reads
// every letter's digits, the leading letters the letters they name.
std::vector<int> letters_read(const GridView& view, const Deduction& deduction);

class StepProvenance {
 public:
  explicit StepProvenance(const GridView& view) : view_(view) {}

  // The earlier steps (0-based, ascending) whose conclusions `step` reads.
  std::vector<int> uses(const StepFacts& step) const;

  // Takes note of what step `at` concluded: the digits it took away and the
  // carries it settled.
  void record(const StepFacts& step, int at);

 private:
  const GridView& view_;
  static constexpr int kNone = -1;
  std::array<std::array<int, 10>, kLetterCount> taken_by_ = filled();
  std::array<std::array<int, 4>, 6> settled_by_ = filled_carries();

  static std::array<std::array<int, 10>, kLetterCount> filled();
  static std::array<std::array<int, 4>, 6> filled_carries();
};

}  // namespace lettercross
