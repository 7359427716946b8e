#include "explain/solution_slice.hpp"

#include <algorithm>

namespace lettercross {
namespace {

bool fixes_a_letter(const StepFacts& step) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (!is_single(step.before[letter]) && is_single(step.after[letter])) return true;
  }
  return false;
}

// What a split of the walk concluded when taken again from some state: the
// replays try many sets of kept steps, and the steps before the one left out
// give the same states each time, so each split is tried once a state.
struct SplitAgain {
  std::size_t at = 0;
  HeldFacts state;
  bool holds = false;
  std::optional<StepFacts> step;
  HeldFacts after;
};
using SplitsAgain = std::vector<SplitAgain>;

bool same_state(const HeldFacts& a, const HeldFacts& b) { return a.digits == b.digits && a.carries == b.carries; }

bool split_again(const Explainer& explainer, const Run& run, std::size_t at, HeldFacts& state,
                 std::optional<StepFacts>& step, SplitsAgain& seen) {
  for (const SplitAgain& earlier : seen) {
    if (earlier.at != at || !same_state(earlier.state, state)) continue;
    step = earlier.step;
    state = earlier.after;
    return earlier.holds;
  }
  SplitAgain tried;
  tried.at = at;
  tried.state = state;
  tried.holds = explainer.split_again(run.steps[at], state, step);
  tried.step = step;
  tried.after = state;
  seen.push_back(std::move(tried));
  return seen.back().holds;
}

// The kept steps taken again from the start; nothing when they no longer
// reach every letter, or one of them leaves a letter without digits.
std::optional<Run> replay(const Explainer& explainer, const HeldFacts& start, const Run& run,
                          const std::vector<bool>& kept, SplitsAgain& splits) {
  Run again;
  HeldFacts state = start;
  for (std::size_t at = 0; at + 1 < run.steps.size(); ++at) {
    if (!kept[at]) continue;
    if (run.steps[at].kind == StepKind::kTrial) {
      std::optional<StepFacts> split;
      if (!split_again(explainer, run, at, state, split, splits)) return std::nullopt;
      if (split) again.steps.push_back(std::move(*split));
      continue;
    }
    std::optional<Deduction> deduction = explainer.conclude_again(run.steps[at].deduction, state);
    if (!deduction) continue;
    // Taken from fewer facts, a step may have more undecided letters to
    // hold in mind than it had on the walk: that is no shorter to follow.
    if (deduction->undecided > run.steps[at].deduction.undecided) return std::nullopt;
    StepFacts step;
    if (!Explainer::take_deduction(std::move(*deduction), state, step)) return std::nullopt;
    again.steps.push_back(std::move(step));
  }
  if (!all_known(state.digits)) return std::nullopt;
  StepFacts solution = run.steps.back();
  solution.before = state.digits;
  solution.after = state.digits;
  again.steps.push_back(std::move(solution));
  again.end = RunEnd::kUnique;
  return again;
}

}  // namespace

Run solution_slice(const Explainer& explainer, const HeldFacts& start, const Run& run) {
  if (run.end != RunEnd::kUnique) return run;
  // Steps that fix nothing are tried first, the latest first, then the rest.
  std::vector<std::size_t> order;
  auto leading = [&](std::size_t at) { return run.steps[at].deduction.rule == Rule::kLeadingLetters; };
  for (std::size_t at = run.steps.size() - 1; at-- > 0;) {
    if (!fixes_a_letter(run.steps[at]) && !leading(at)) order.push_back(at);
  }
  for (std::size_t at = run.steps.size() - 1; at-- > 0;) {
    if (fixes_a_letter(run.steps[at])) order.push_back(at);
  }
  std::vector<bool> kept(run.steps.size(), true);
  SplitsAgain splits;
  std::optional<Run> best = replay(explainer, start, run, kept, splits);
  if (!best) return run;
  for (const std::size_t at : order) {
    kept[at] = false;
    if (std::optional<Run> shorter = replay(explainer, start, run, kept, splits)) {
      best = std::move(shorter);
    } else {
      kept[at] = true;
    }
  }
  for (StepFacts& step : best->steps) explainer.add_reason(step);
  return *best;
}

}  // namespace lettercross
