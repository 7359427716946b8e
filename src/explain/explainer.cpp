#include "explain/explainer.hpp"

#include <algorithm>
#include <bitset>

#include "explain/deduction_rules.hpp"
#include "explain/place_checks.hpp"

namespace lettercross {
namespace {

// Beyond this many combinations of a check's letters a person would not
// try them one by one; the check waits until fewer digits are open.
constexpr long kMostCombinations = 20000;

// The conclusions of one case a later one depends on, one bit each; a case
// that draws more than this many gives up (it is never wrong to keep a digit).
constexpr std::size_t kMostLinks = 160;
// A slot per letter and one for the carries of each conclusion.
constexpr std::size_t kSlots = kLetterCount + 1;
using FactSet = std::bitset<kMostLinks * kSlots>;

using NamedRule = std::optional<Deduction> (*)(const GridView&, const Domains&);
constexpr NamedRule kNamedRules[] = {leading_letters_rule, identity_rule, length_rule, all_different_rule};

// Where a tier of the strategy looks for a conclusion.
enum class Source { kAllChecks, kNamedChecks, kOtherChecks, kNamedPatterns, kColumnRelations, kBounds };

// One tier: its source, for checks the range of undecided letters they
// read, and whether a conclusion found there ends the search (a tier that
// does not end it lets the next ones offer a better conclusion).
struct Tier {
  Source source;
  int lowest;
  int highest;
  bool ends_when_found;
};

// What a person holds least in mind comes first: a check that leaves at
// most one undecided letter, the named patterns and column relations, the
// named checks, bounds, then checks of two, three and more undecided letters.
constexpr Tier kTiers[] = {
    {Source::kAllChecks, 0, 1, true},
    {Source::kNamedPatterns, 0, kLetterCount, false},
    {Source::kColumnRelations, 0, kLetterCount, false},
    {Source::kNamedChecks, 2, kLetterCount, true},
    {Source::kBounds, 0, kLetterCount, true},
    {Source::kOtherChecks, 2, 2, true},
    {Source::kOtherChecks, 3, 3, true},
    {Source::kOtherChecks, 4, kLetterCount, true},
};

// 2 for a conclusion that fixes a letter, 1 for one that rules digits out,
// 0 for one that only settles a carry.
int progress(const Deduction& deduction, const Domains& before) {
  int made = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (before[letter] == deduction.after[letter]) continue;
    made = std::max(made, !is_single(before[letter]) && is_single(deduction.after[letter]) ? 2 : 1);
  }
  return made;
}

// The checks a person knows by name: one-digit products and the units.
bool is_named_check(const GridView& view, const PlaceCheck& check) {
  const Relation& relation = view.equation[check.equation].relation;
  const int longest =
      std::max({view.number[relation.p].length, view.number[relation.q].length, view.number[relation.s].length});
  if (check.shape == CheckShape::kWhole) return relation.kind == RelationKind::kProduct && longest == 1;
  return (check.shape == CheckShape::kPlaces && check.places == 1) ||
         (check.shape == CheckShape::kColumn && check.column == 0 && sum_columns(view, relation) > 1);
}

// Every letter known, every equation true and no number led by a 0.
bool is_solution(const GridView& view, const Domains& domains) {
  if (!all_known(domains)) return false;
  DigitValues digits{};
  for (int letter = 0; letter < kLetterCount; ++letter) {
    digits[letter] = lowest_digit(domains[letter]);
    if (view.lead.flag[letter] != 0 && digits[letter] == 0) return false;
  }
  for (int e = 0; e < 6; ++e) {
    if (!equation_holds(view, e, digits)) return false;
  }
  return true;
}

}  // namespace

Explainer::Explainer(const GridView& view, CheckRecall recall, StepUse use)
    : view_(view),
      checks_(place_checks(view, open_domains())),
      memo_(checks_.size() + 12),
      rested_(kCaseSlots),
      use_memo_(recall == CheckRecall::kMemo),
      worded_(use == StepUse::kWorded) {
  for (const PlaceCheck& check : checks_) named_.push_back(is_named_check(view, check));
  for (std::size_t e = 0; e < 6; ++e) equation_letters_[e] = tail_letters(view, view.equation[e].relation, 4);
}

namespace {

// A conclusion recalled for the digits now open: the same for the letters it
// reads, the others as they are.
std::optional<Deduction> recalled(const std::optional<Deduction>& concluded, const Domains& domains,
                                  const std::vector<int>& letters) {
  if (!concluded) return std::nullopt;
  std::optional<Deduction> deduction = concluded;
  deduction->after = domains;
  for (const int letter : letters) deduction->after[letter] = concluded->after[letter];
  return deduction;
}

}  // namespace

std::optional<Deduction> Explainer::run_place_check(std::size_t i, const HeldFacts& state) const {
  const PlaceCheck& check = checks_[i];
  const CarryRow& carries = state.carries[static_cast<std::size_t>(check.equation)];
  if (!use_memo_) return run_check(view_, state.digits, state.carries, check, kMostCombinations);
  if (const std::optional<Deduction>* concluded = memo_.recall(i, check.letters, state.digits, carries)) {
    return recalled(*concluded, state.digits, check.letters);
  }
  std::optional<Deduction> deduction = run_check(view_, state.digits, state.carries, check, kMostCombinations);
  // A check that leaves a letter no digit names the clash from the other
  // letters' digits too: it is not recalled.
  if (!deduction || deduction->combinations() != 0) memo_.remember(i, state.digits, carries, deduction);
  return deduction;
}

template <typename Rule>
std::optional<Deduction> Explainer::first_equation_with(std::size_t first_slot, const Domains& domains,
                                                        const CarryFacts* carries, const Rule& rule) const {
  for (std::size_t e = 0; e < 6; ++e) {
    if (!use_memo_) {
      if (std::optional<Deduction> deduction = rule(static_cast<int>(e))) return deduction;
      continue;
    }
    const std::size_t slot = first_slot + e;
    const std::vector<int>& letters = equation_letters_[e];
    const CarryRow read = carries != nullptr ? (*carries)[e] : CarryRow{};
    if (const std::optional<Deduction>* concluded = memo_.recall(slot, letters, domains, read)) {
      if (*concluded) return recalled(*concluded, domains, letters);
      continue;
    }
    std::optional<Deduction> deduction = rule(static_cast<int>(e));
    memo_.remember(slot, domains, read, deduction);
    if (deduction) return deduction;
  }
  return std::nullopt;
}

std::optional<Deduction> Explainer::bounds(const Domains& domains) const {
  // Bounds read no carry.
  return first_equation_with(checks_.size(), domains, nullptr,
                             [&](int e) { return bounds_on_equation(view_, e, domains); });
}

std::optional<Deduction> Explainer::column_relations(const HeldFacts& state) const {
  return first_equation_with(checks_.size() + 6, state.digits, &state.carries,
                             [&](int e) { return column_relation_on(view_, e, state.digits, state.carries); });
}

std::optional<Deduction> Explainer::conclude_again(const Deduction& deduction, const HeldFacts& state) const {
  switch (deduction.rule) {
    case Rule::kLeadingLetters: return leading_letters_rule(view_, state.digits);
    case Rule::kIdentity: return identity_rule(view_, state.digits);
    case Rule::kLength: return length_rule(view_, state.digits);
    case Rule::kAllDifferent: return all_different_rule(view_, state.digits);
    case Rule::kBounds: return bounds_on_equation(view_, deduction.equation, state.digits);
    case Rule::kColumnRelation: return column_relation_again(view_, state.digits, state.carries, deduction);
    default: break;
  }
  const CheckFacts* facts = deduction.check_facts();
  if (facts == nullptr) return std::nullopt;
  for (const PlaceCheck& check : checks_) {
    if (check.equation != deduction.equation || check.shape != facts->shape) continue;
    if ((check.shape == CheckShape::kPlaces && check.places != facts->places) ||
        (check.shape == CheckShape::kColumn && check.column != facts->column)) {
      continue;
    }
    return run_check(view_, state.digits, state.carries, check, kMostCombinations);
  }
  return std::nullopt;
}

int tool_tier(const Deduction& deduction) {
  switch (deduction.rule) {
    case Rule::kUnits:
    case Rule::kCarries:
    case Rule::kSmallProducts:
      if (deduction.undecided <= 1) return 0;
      if (deduction.rule != Rule::kCarries) return 1;
      return std::min(deduction.undecided + 1, 5);
    case Rule::kBounds:
      return 2;
    default:
      return 1;
  }
}

void Explainer::add_reason(StepFacts& step) const {
  const Deduction& deduction = step.deduction;
  const CheckFacts* facts = deduction.check_facts();
  if (step.kind == StepKind::kDeduction && facts != nullptr && facts->shape != CheckShape::kColumn &&
      facts->combinations > 3 && deduction.after != step.before) {
    step.reason = check_reason(view_, deduction, step.before);
  }
}

bool Explainer::take_deduction(Deduction deduction, HeldFacts& state, StepFacts& step) {
  step.kind = StepKind::kDeduction;
  step.before = state.digits;
  const bool held = apply_deduction(deduction, state);
  step.after = state.digits;
  step.deduction = std::move(deduction);
  return held;
}

bool apply_deduction(const Deduction& deduction, HeldFacts& state) {
  state.digits = deduction.after;
  for (const auto& [place, carry] : deduction.settled) {
    state.carries[static_cast<std::size_t>(deduction.equation)][static_cast<std::size_t>(place)] =
        static_cast<signed char>(carry);
  }
  if (any_empty(state.digits)) return false;
  return settle_known_digits(state.digits);
}

std::optional<Deduction> Explainer::next_deduction(const HeldFacts& state, int last_equation,
                                                   bool choose) const {
  const Domains& domains = state.digits;
  std::optional<Deduction> best;
  int best_progress = 0;
  // True when the search can stop: without a choice the first conclusion
  // does; with one, a conclusion that fixes a letter on the equation just used.
  auto consider = [&](std::optional<Deduction> deduction) {
    if (!deduction) return false;
    if (!choose) {
      best = std::move(deduction);
      return true;
    }
    const int made = progress(*deduction, domains);
    const bool stays = deduction->equation >= 0 && deduction->equation == last_equation;
    const bool best_stays = best && best->equation >= 0 && best->equation == last_equation;
    if (!best || made > best_progress || (made == best_progress && stays && !best_stays)) {
      best = std::move(deduction);
      best_progress = made;
    }
    return best_progress == 2 && best->equation == last_equation;
  };
  std::array<int, kMostPlaceChecks> undecided;
  const LetterSet open = undecided_letters(domains);
  // Letter sets share the digit sets' bits: the count works on both.
  for (std::size_t i = 0; i < checks_.size(); ++i) undecided[i] = digit_count(checks_[i].letter_set & open);
  auto try_tier = [&](const Tier& tier) {
    switch (tier.source) {
      case Source::kNamedPatterns:
        for (const NamedRule rule : kNamedRules) {
          if (consider(rule(view_, domains))) return true;
        }
        return false;
      case Source::kColumnRelations: return consider(column_relations(state));
      case Source::kBounds: return consider(bounds(domains));
      default: break;
    }
    for (std::size_t i = 0; i < checks_.size(); ++i) {
      if (undecided[i] < tier.lowest || undecided[i] > tier.highest) continue;
      if ((tier.source == Source::kNamedChecks && !named_[i]) || (tier.source == Source::kOtherChecks && named_[i])) {
        continue;
      }
      if (consider(run_place_check(i, state))) return true;
    }
    return false;
  };
  for (const Tier& tier : kTiers) {
    if (try_tier(tier) || (tier.ends_when_found && best)) return best;
  }
  return best;
}

bool Explainer::refute(const HeldFacts& start, int depth, std::vector<ChainLink>& chain, bool& cut,
                       std::optional<HeldFacts>* rested) const {
  HeldFacts state = start;
  // A case never tries a 0 for a leading letter: that needs no saying.
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (view_.lead.flag[letter] != 0) state.digits[letter] &= static_cast<DigitSet>(~digit_bit(0));
  }
  if (!settle_known_digits(state.digits)) {
    chain.clear();
    return true;
  }
  std::vector<ChainLink> links;
  // What each letter's digits (and each carry) rest on: for every earlier
  // conclusion, which of its letters (slot 10: its carries) they use.
  std::array<FactSet, kLetterCount> letter_needs{};
  std::array<std::array<FactSet, 4>, 6> carry_needs{};
  auto collect = [&](const FactSet& needed) {
    chain.clear();
    for (std::size_t i = 0; i < links.size(); ++i) {
      ChainLink& link = links[i];
      link.shown = 0;
      for (int slot = 0; slot < kLetterCount; ++slot) {
        if (needed[i * kSlots + static_cast<std::size_t>(slot)]) link.shown |= digit_bit(slot);
      }
      link.shows_carry = needed[i * kSlots + kLetterCount];
      if (link.shown != 0 || link.shows_carry || link.contradiction) chain.push_back(std::move(link));
    }
  };
  for (;;) {
    if (links.size() + 1 >= kMostLinks) {
      cut = true;
      return false;
    }
    std::optional<Deduction> deduction = next_deduction(state, -1, false);
    if (!deduction) break;
    FactSet needs;
    if (deduction->rule == Rule::kAllDifferent) {
      for (const FactSet& letter : letter_needs) needs |= letter;
    }
    for (const int letter : deduction->letters) needs |= letter_needs[static_cast<std::size_t>(letter)];
    if (const CheckFacts* check = deduction->check_facts();
        check != nullptr && check->shape == CheckShape::kColumn && check->carry_in >= 0) {
      needs |= carry_needs[static_cast<std::size_t>(deduction->equation)][static_cast<std::size_t>(check->column)];
    }
    for (const int place : carries_read(*deduction)) {
      needs |= carry_needs[static_cast<std::size_t>(deduction->equation)][static_cast<std::size_t>(place)];
    }
    ChainLink link;
    link.before = state.digits;
    HeldFacts next = state;
    link.contradiction = !apply_deduction(*deduction, next);
    link.after = next.digits;
    link.deduction = std::move(*deduction);
    const std::size_t at = links.size();
    if (link.contradiction) {
      // What left a letter empty: the letters that held its digits, too.
      for (int letter = 0; letter < kLetterCount; ++letter) {
        if (next.digits[letter] != 0 && link.deduction.after[letter] != 0) continue;
        for (int other = 0; other < kLetterCount; ++other) {
          if (is_single(state.digits[other]) && (state.digits[other] & state.digits[letter]) != 0) {
            needs |= letter_needs[static_cast<std::size_t>(other)];
          }
        }
        needs |= letter_needs[static_cast<std::size_t>(letter)];
      }
      if (const int holder = link.deduction.clash_holder(); holder >= 0) {
        needs |= letter_needs[static_cast<std::size_t>(holder)];
      }
      links.push_back(std::move(link));
      collect(needs);
      return true;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (next.digits[letter] == state.digits[letter]) continue;
      FactSet& letter_need = letter_needs[static_cast<std::size_t>(letter)];
      letter_need |= needs;
      letter_need.set(at * kSlots + static_cast<std::size_t>(letter));
    }
    for (const auto& [place, carry] : link.deduction.settled) {
      FactSet& carry_need =
          carry_needs[static_cast<std::size_t>(link.deduction.equation)][static_cast<std::size_t>(place)];
      carry_need = needs;
      carry_need.set(at * kSlots + kLetterCount);
    }
    links.push_back(std::move(link));
    state = next;
  }
  if (rested != nullptr) *rested = state;
  if (all_known(state.digits)) return false;
  if (depth == 0) {
    cut = true;
    return false;
  }
  return split_in_case(state, depth - 1, links, chain, cut);
}

bool Explainer::may_split(Run& run) const {
  if (!before_split_) return true;
  const std::function<bool()> ask = std::move(before_split_);
  before_split_ = nullptr;
  if (ask()) return true;
  run.end = RunEnd::kUnfinished;
  return false;
}

bool Explainer::advance(HeldFacts& state, int& last_equation, Run& run) const {
  StepFacts step;
  step.before = state.digits;
  // The leading letters come first: no check may give one of them a 0 on
  // the way, and every case of a split starts without it.
  std::optional<Deduction> deduction = leading_letters_rule(view_, state.digits);
  // Every letter known and every equation true: carries no longer matter.
  if (!deduction && is_solution(view_, state.digits)) {
    step.kind = StepKind::kSolution;
    step.after = state.digits;
    run.steps.push_back(std::move(step));
    run.end = RunEnd::kUnique;
    return false;
  }
  if (!deduction) deduction = next_deduction(state, last_equation, true);
  // A split over two or three digits whose cases fail by the rules alone is
  // easier to follow than a check that holds four or more undecided letters.
  bool several = false;
  if (deduction && tool_tier(*deduction) >= 5) {
    if (!may_split(run)) return false;
    StepFacts split = trial_step(state, true, several);
    if (split.kind == StepKind::kTrial) return take_split(std::move(split), false, state, run);
  }
  if (deduction) {
    if (deduction->equation >= 0) last_equation = deduction->equation;
    HeldFacts next = state;
    step.contradiction = !take_deduction(std::move(*deduction), next, step);
    if (worded_) add_reason(step);
    run.steps.push_back(std::move(step));
    if (run.steps.back().contradiction) {
      run.end = RunEnd::kNone;
      return false;
    }
    state = next;
    return true;
  }
  if (!may_split(run)) return false;
  StepFacts split = trial_step(state, false, several);
  return take_split(std::move(split), several, state, run);
}

}  // namespace lettercross
