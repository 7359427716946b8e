// The engine behind an explanation: applies the first rule that makes
// progress, in order from the easiest; when none does, tries the digits of
// the letter with the fewest left and keeps only those that do not lead to
// a contradiction.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "explain/explanation.hpp"
#include "explain/grid_view.hpp"
#include "explain/step_record.hpp"

namespace lettercross {

class Explainer {
 public:
  explicit Explainer(const GridView& view) : view_(view) {}

  // Steps from `domains` (known digits already taken from the other letters)
  // until the outcome is certain or `most_steps` steps are written.
  Explanation run(Domains domains, std::size_t most_steps) const;

  // Whether `domains` lead to a contradiction by the rules and by trials
  // nested at most `depth` deep; if so, `chain` says how and `deepest` how
  // deep the trials went. When not, `cut` is set if the depth ran out before
  // a solution was reached (deeper trials might still find a contradiction).
  bool refute(const Domains& domains, int depth, std::string& chain, int& deepest, bool& cut) const;

  // The most trials ever need to nest: each one settles a letter.
  static constexpr int kDeepestTrial = kLetterCount;

 private:
  std::optional<RecordedStep> rule_step(const Domains& domains) const;
  // A trial on the letter with the fewest digits; `several` is set when
  // two of its digits each lead to a solution.
  RecordedStep trial_step(const Domains& domains, bool& several) const;

  const GridView& view_;
};

}  // namespace lettercross
