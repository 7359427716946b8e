// The engine behind an explanation. At each step it uses what a person must
// hold least in mind: a check that leaves one undecided letter, then the
// named patterns, then bounds, then checks of two, three and more undecided
// letters (the tiers of explainer.cpp, in that order); among equals one that
// fixes a letter, and the equation just used while it yields. When nothing makes progress it splits on a letter with
// the fewest digits left and keeps the digits whose case does not fail.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "explain/check_memo.hpp"
#include "explain/grid_view.hpp"
#include "explain/held_facts.hpp"
#include "explain/place_checks.hpp"
#include "explain/step_facts.hpp"

namespace lettercross {

enum class RunEnd { kUnique, kSeveral, kNone, kUnfinished };

struct Run {
  RunEnd end = RunEnd::kUnfinished;
  std::vector<StepFacts> steps;
};

// How much of a check a person holds in mind: 0 for a check leaving one
// undecided letter, 1 the named patterns, 2 bounds, 3, 4 and 5 checks of
// two, three and more undecided letters.
int tool_tier(const Deduction& deduction);

// Whether an Explainer recalls what a check concluded when it reads the
// same digits again, and where the rules stopped in each case of a small
// split, or tries them afresh each time: the two give the same steps.
enum class CheckRecall { kMemo, kAfresh };

// Whether the steps are for words (a check's reason why its digits go is
// found) or only to be rated, which reads none of that.
enum class StepUse { kWorded, kRated };

class Explainer {
 public:
  explicit Explainer(const GridView& view, CheckRecall recall = CheckRecall::kMemo,
                     StepUse use = StepUse::kWorded);

  // Steps from `start` (known digits already taken from the other letters)
  // until the outcome is certain or `most_steps` are taken; `keep_going`
  // is asked after each step whether to go on.
  template <typename KeepGoing>
  Run run(const HeldFacts& start, std::size_t most_steps, const KeepGoing& keep_going) const {
    Run result;
    HeldFacts state = start;
    int last_equation = -1;
    // One advance may tell a split in several steps: each is shown.
    std::size_t shown = 0;
    while (result.steps.size() < most_steps) {
      const bool more = advance(state, last_equation, result);
      bool going = true;
      while (going && shown < result.steps.size()) going = keep_going(result.steps[shown++]);
      if (!more || !going) break;
    }
    return result;
  }

  Run run(const HeldFacts& start, std::size_t most_steps) const {
    return run(start, most_steps, [](const StepFacts&) { return true; });
  }

  // Whether `state` fails by the rules and by case splits nested at most
  // `depth` deep; if so, `chain` holds the conclusions the failure depends
  // on. `cut` is set when the depth ran out before a solution was reached.
  // `rested`, when given, is set to the facts where the rules stopped when
  // they stop without failing.
  bool refute(const HeldFacts& state, int depth, std::vector<ChainLink>& chain, bool& cut,
              std::optional<HeldFacts>* rested = nullptr) const;

  // The most splits ever need to nest: each one settles a letter.
  static constexpr int kDeepestTrial = kLetterCount;

  // What the rule of `deduction` concludes from `state`, on the same
  // equation and places: the same step taken again from other facts.
  // Nothing when it concludes nothing new there.
  std::optional<Deduction> conclude_again(const Deduction& deduction, const HeldFacts& state) const;

  // The step `deduction` takes from `state`, which becomes the state after
  // it; false when that leaves a letter without digits.
  static bool take_deduction(Deduction deduction, HeldFacts& state, StepFacts& step);

  // The case split of `split` taken again from `state`: each case it ruled
  // out that is still open must fail again, from these facts, as deep as
  // before; false when one does not. `step` is set when the split rules out
  // something new, and `state` becomes the state after it.
  bool split_again(const StepFacts& split, HeldFacts& state, std::optional<StepFacts>& step) const;

  // Gives a check that leaves more combinations than it can show the
  // reason its digits go.
  void add_reason(StepFacts& step) const;

  // Asked once, before the run's first case split, whether to go on (the
  // run then ends unfinished): the splits are where a puzzle without
  // exactly one solution costs most, and a caller that needs only a verdict
  // can ask the search, far cheaper there, first.
  void ask_before_splitting(std::function<bool()> go_on) { before_split_ = std::move(go_on); }

 private:
  // Takes one step; false once the run has ended.
  bool advance(HeldFacts& state, int& last_equation, Run& run) const;
  // False, with the run ended unfinished, when the caller says not to split.
  bool may_split(Run& run) const;
  std::optional<Deduction> next_deduction(const HeldFacts& state, int last_equation, bool choose) const;
  // A case split from `state`; with `small_only` only over a carry or a
  // letter with two or three digits, each case failing by the rules alone,
  // and a kDeduction step (nothing) when there is none.
  StepFacts trial_step(const HeldFacts& state, bool small_only, bool& several) const;
  // Ends a case that the rules took as far as they go, with `links` the
  // conclusions drawn in it: a split on a letter with the fewest digits left,
  // each case failing with splits nested at most `depth` deep. False when
  // one does not fail; else `chain` holds the links and the split.
  bool split_in_case(const HeldFacts& state, int depth, std::vector<ChainLink>& links, std::vector<ChainLink>& chain,
                     bool& cut) const;
  // How the cases of a split at depth 0 use where the rules last stopped in
  // them (refute_case): not at all, only to note it, or also to recall it.
  enum class CaseMemory { kNone, kNote, kRecall };
  // Each digit left for `letter` tried from `state`, a case failing by the
  // rules and splits nested at most `depth` deep; with `every_case_fails`,
  // nothing as soon as one case does not fail.
  std::shared_ptr<TrialFacts> split_letter(const HeldFacts& state, int letter, int depth, bool every_case_fails,
                                           CaseMemory memory, bool& cut) const;
  // Adds the split (or the several solutions it found) to the run and
  // takes its conclusion into `state`; false once the run has ended.
  bool take_split(StepFacts split, bool several, HeldFacts& state, Run& run) const;
  // refute at depth 0 of the case `slot` of a split (case_slot), as
  // `memory` says: with kRecall, a case whose facts still hold those where
  // the rules last stopped on it is known not to fail without trying it,
  // since a rule concludes from narrower facts whatever it concludes from
  // wider ones; `cut` is then left as it was.
  bool refute_case(CaseMemory memory, std::size_t slot, const HeldFacts& branch, std::vector<ChainLink>& chain,
                   bool& cut) const;
  // What check `i` concludes; recalled without trying it when it read the
  // same digits and carries before.
  std::optional<Deduction> run_place_check(std::size_t i, const HeldFacts& state) const;
  // The bounds of the first equation that has some; an equation whose
  // letters' digits are as when it was last tried is recalled, not tried.
  std::optional<Deduction> bounds(const Domains& domains) const;
  // The column relation of the first sum that has one, recalled as bounds are.
  std::optional<Deduction> column_relations(const HeldFacts& state) const;
  // What `rule` concludes on the first equation where it concludes
  // something; an equation whose letters' digits (and, with `carries`, its
  // carries) are as when it was last tried, from memo slot `first_slot` on,
  // is recalled, not tried.
  template <typename Rule>
  std::optional<Deduction> first_equation_with(std::size_t first_slot, const Domains& domains,
                                               const CarryFacts* carries, const Rule& rule) const;

  const GridView& view_;
  // The checks the grid offers: which letters each reads never changes.
  std::vector<PlaceCheck> checks_;
  // Whether each is a check a person knows by name.
  std::vector<bool> named_;
  // The letters of each equation, which its bounds read.
  std::array<std::vector<int>, 6> equation_letters_;
  // What the checks, then the six equations' bounds, then their column
  // relations, last concluded. An Explainer is used on one thread at a time.
  mutable CheckMemo memo_;
  // Where the rules last stopped, without failing, in each case of a split:
  // a slot for each digit of each letter, then each carry into each place.
  static constexpr std::size_t kCaseSlots = kLetterCount * 10 + 6 * 4 * 2;
  mutable std::vector<std::optional<HeldFacts>> rested_;
  bool use_memo_ = true;
  bool worded_ = true;
  mutable std::function<bool()> before_split_;
};

// The state after `deduction`: its digits, its carries, and known digits
// taken from the other letters. False when a letter is left without digits.
bool apply_deduction(const Deduction& deduction, HeldFacts& state);

}  // namespace lettercross
