/*
 * Builds up a puzzle's difficulty one explanation step at a time. Each counted step goes through
 * add_step, which updates the tool tiers, check counts and splits in the caller's features, then
 * has level_of work the level out afresh from those totals. Steps must come in the order of the
 * explanation, because a continued trial is merged into the last split recorded.
 */
#include "explain/difficulty_features.hpp"

#include <algorithm>

#include "explain/explainer.hpp"

namespace lettercross {

// Counts against the digits open before the step, so a letter the step itself settles still
// counts, as does one with no digit left.
int undecided_read(const StepFacts& step) {
  if (step.kind == StepKind::kTrial) return step.trial->letter >= 0 ? 1 : 0;
  if (step.kind != StepKind::kDeduction) return 0;
  int count = 0;
  for (const int letter : step.deduction.letters) count += is_single(step.before[letter]) ? 0 : 1;
  return count;
}

void add_step(DifficultyFeatures& features, const StepFacts& step) {
  if (step.kind == StepKind::kSolution || step.kind == StepKind::kSeveral || step.contradiction) {
    features.level = level_of(features);
    return;
  }
  // Every explanation starts with the leading letters, read off the layout:
  // a given, not a step of the solving, so it is not counted.
  if (step.kind == StepKind::kDeduction && step.deduction.rule == Rule::kLeadingLetters) return;
  ++features.steps;
  features.most_undecided = std::max(features.most_undecided, undecided_read(step));
  if (step.kind == StepKind::kTrial) {
    std::size_t longest = 0;
    for (const CaseFacts& facts : step.trial->cases) {
      if (facts.refuted) longest = std::max(longest, facts.chain.size());
    }
    // A split told over several steps is one split.
    if (!step.trial->continues || features.case_splits.empty()) {
      features.case_splits.push_back({digit_count(step.trial->open), step.trial->depth, 0});
    }
    // A continued trial keeps the case count and depth of the step that opened the split; only the
    // longest failing chain can still grow.
    CaseSplit& split = features.case_splits.back();
    split.longest_case = std::max(split.longest_case, longest);
  } else {
    const int tier = tool_tier(step.deduction);
    features.hardest_tool = std::max(features.hardest_tool, tier);
    features.checks_of_two += tier == 3 ? 1 : 0;
    features.checks_of_three += tier == 4 ? 1 : 0;
  }
  features.level = level_of(features);
}

int checks_load(const DifficultyFeatures& features) {
  return features.checks_of_two + 2 * features.checks_of_three;
}

Difficulty level_of(const DifficultyFeatures& features) {
  const auto& splits = features.case_splits;
  // The size is tested first so that front() is not called on an empty list.
  const bool small_split = splits.size() == 1 && splits.front().depth == 1 && splits.front().cases <= 3 &&
                           splits.front().longest_case <= kShortCase;
  if (features.hardest_tool >= 5 || splits.size() > 1 || (!splits.empty() && !small_split)) return Difficulty::kExpert;
  if (checks_load(features) >= kLoadForExpert) return Difficulty::kExpert;
  // One check of two makes a load of 1 and stays medium by its tier 3; a second makes 2, which is
  // hard.
  if (features.hardest_tool == 4 || small_split || checks_load(features) >= kLoadForHard) return Difficulty::kHard;
  if (features.hardest_tool >= 2) return Difficulty::kMedium;
  return Difficulty::kEasy;
}

}  // namespace lettercross
