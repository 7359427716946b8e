// The case splits of an Explainer: a split over a letter or a carry as a
// step of its own, the split that ends a case inside one, and a split taken
// again from other facts.
#include <algorithm>

#include "explain/explainer.hpp"

namespace lettercross {
namespace {

// The undecided letters with the fewest digits first, in letter order among equals.
std::vector<int> split_order(const Domains& domains) {
  std::vector<int> letters;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // Callers take front() of this list, so they need at least one undecided letter.
    if (!is_single(domains[letter])) letters.push_back(letter);
  }
  std::stable_sort(letters.begin(), letters.end(),
                   [&](int a, int b) { return digit_count(domains[a]) < digit_count(domains[b]); });
  return letters;
}

std::size_t case_slot(int letter, int digit) { return static_cast<std::size_t>(letter * 10 + digit); }
// The carry slots follow the block of letter slots, so the two never collide: equation 2, place 1,
// carry 1 lands 19 past kLetterCount * 10. The highest, for equation 5, place 3, carry 1, lands 47
// past it.
std::size_t carry_case_slot(int equation, int place, int carry) {
  return static_cast<std::size_t>(kLetterCount * 10 + (equation * 4 + place) * 2 + carry);
}

// Whether `narrow` allows no digit and no carry that `wide` rules out.
bool holds_within(const HeldFacts& narrow, const HeldFacts& wide) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if ((narrow.digits[letter] & ~wide.digits[letter]) != 0) return false;
  }
  for (std::size_t e = 0; e < 6; ++e) {
    for (std::size_t place = 0; place < 4; ++place) {
      const signed char carry = wide.carries[e][place];
      // A negative carry is one not settled yet. If wide leaves it open, narrow may hold anything;
      // if wide has 1, narrow must have 1 too, and an open carry there fails.
      if (carry >= 0 && narrow.carries[e][place] != carry) return false;
    }
  }
  return true;
}

// Whether another letter already holds `digit`.
bool digit_taken(const Domains& domains, int letter, int digit) {
  for (int other = 0; other < kLetterCount; ++other) {
    if (other != letter && domains[other] == digit_bit(digit)) return true;
  }
  return false;
}

}  // namespace

// Tries to refute one case of a split made outside any other case, keeping in its slot the facts
// where the attempt came to rest. Only kRecall reads the slot; kNote runs the attempt afresh and
// updates it.
bool Explainer::refute_case(CaseMemory memory, std::size_t slot, const HeldFacts& branch,
                            std::vector<ChainLink>& chain, bool& cut) const {
  if (memory == CaseMemory::kNone) return refute(branch, 0, chain, cut);
  std::optional<HeldFacts>& rested = rested_[slot];
  // When the branch still allows everything the earlier attempt came to rest on, it gives the
  // rules no more to work with than before, so the case is taken to hold. Chain and cut stay as
  // they were; trial_step recalls only under small_only, where cut is never read.
  if (use_memo_ && memory == CaseMemory::kRecall && rested && holds_within(*rested, branch)) return false;
  std::optional<HeldFacts> stopped;
  const bool refuted = refute(branch, 0, chain, cut, &stopped);
  // Without a new resting point the earlier one stays in the slot.
  if (stopped) rested = std::move(stopped);
  return refuted;
}

// Tries each open digit of the letter on its own copy of the state, so no case sees another's
// conclusions. With every_case_fails the first digit that survives ends the work and gives
// nullptr.
std::shared_ptr<TrialFacts> Explainer::split_letter(const HeldFacts& state, int letter, int depth,
                                                    bool every_case_fails, CaseMemory memory, bool& cut) const {
  auto trial = std::make_shared<TrialFacts>();
  trial->letter = letter;
  trial->open = state.digits[letter];
  int deepest = 0;
  // Clearing the lowest bit each round takes the digits in rising order: 2, 5, 7 for the set {2,
  // 5, 7}.
  for (DigitSet open = trial->open; open != 0; open &= open - 1) {
    CaseFacts facts;
    facts.digit = lowest_digit(open);
    HeldFacts branch = state;
    branch.digits[letter] = digit_bit(facts.digit);
    facts.taken = digit_taken(state.digits, letter, facts.digit);
    // A digit that already clashes with the known letters fails here, before any rule is tried,
    // and so leaves an empty chain.
    facts.refuted = !settle_known_digits(branch.digits) ||
                    (depth == 0 ? refute_case(memory, case_slot(letter, facts.digit), branch, facts.chain, cut)
                                : refute(branch, depth, facts.chain, cut));
    if (!facts.refuted && every_case_fails) return nullptr;
    for (const ChainLink& link : facts.chain) {
      if (link.nested) deepest = std::max(deepest, link.nested->depth);
    }
    trial->cases.push_back(std::move(facts));
  }
  // A split whose cases hold no split of their own has depth 1, and each level of nesting adds
  // one. split_again relies on this when it picks the depth for refute.
  trial->depth = deepest + 1;
  return trial;
}

// Closes a case by splitting its undecided letter with the fewest digits and showing that each of
// the digits fails. On false, links and chain are untouched; on true, links has been moved into
// chain with the split as its last link.
bool Explainer::split_in_case(const HeldFacts& state, int depth, std::vector<ChainLink>& links,
                              std::vector<ChainLink>& chain, bool& cut) const {
  const std::shared_ptr<TrialFacts> trial =
      split_letter(state, split_order(state.digits).front(), depth, true, CaseMemory::kNone, cut);
  if (!trial) return false;
  // Each case leans on whatever this one found before it.
  for (ChainLink& link : links) {
    // Here digit_bit marks letters, not digits: bit 3 is set when the link changed the digits of
    // letter 3.
    link.shown = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (link.before[letter] != link.after[letter]) link.shown |= digit_bit(letter);
    }
    link.shows_carry = true;
  }
  ChainLink link;
  link.nested = trial;
  link.before = state.digits;
  link.after = state.digits;
  // With all its cases refuted the letter has no digit left, which is the contradiction this link
  // reports.
  link.after[trial->letter] = 0;
  link.contradiction = true;
  chain = std::move(links);
  chain.push_back(std::move(link));
  return true;
}

// Looks for a split that refutes something, from cheap to dear: carries and small letters first,
// then larger letters, then splits nested inside the cases. Unless small_only is set, the state
// must have an undecided letter, since the later stages use order.front().
StepFacts Explainer::trial_step(const HeldFacts& state, bool small_only, bool& several) const {
  StepFacts step;
  step.kind = StepKind::kTrial;
  step.before = state.digits;
  const std::vector<int> order = split_order(state.digits);
  auto try_carry = [&](int equation, int place, bool& cut) {
    auto trial = std::make_shared<TrialFacts>();
    // A negative letter marks a split over a carry; the code that takes or retells the split tests
    // for it.
    trial->letter = -1;
    trial->equation = equation;
    trial->place = place;
    trial->open = digit_bit(0) | digit_bit(1);
    for (const int carry : {0, 1}) {
      CaseFacts facts;
      facts.digit = carry;
      HeldFacts branch = state;
      branch.carries[static_cast<std::size_t>(equation)][static_cast<std::size_t>(place)] =
          static_cast<signed char>(carry);
      facts.refuted = refute_case(small_only ? CaseMemory::kRecall : CaseMemory::kNote,
                                  carry_case_slot(equation, place, carry), branch, facts.chain, cut);
      trial->cases.push_back(std::move(facts));
    }
    return trial;
  };
  auto refuted_digits = [](const TrialFacts& trial) {
    DigitSet refuted = 0;
    for (const CaseFacts& facts : trial.cases) refuted |= facts.refuted ? digit_bit(facts.digit) : DigitSet{0};
    return refuted;
  };
  auto take = [&](std::shared_ptr<TrialFacts> trial) {
    step.after = state.digits;
    if (trial->letter < 0) {
      // The digits do not change for a settled carry, so it is only in the trial until take_split
      // copies it into the state. Both values refuted is a contradiction.
      step.contradiction = refuted_digits(*trial) == trial->open;
      step.trial = std::move(trial);
      return step;
    }
    step.after[trial->letter] &= static_cast<DigitSet>(~refuted_digits(*trial));
    step.contradiction = step.after[trial->letter] == 0 || !settle_known_digits(step.after);
    step.trial = std::move(trial);
    return step;
  };
  // A split a person can follow, each case by the rules alone: among carries
  // and letters with two or three digits, the split that settles most with
  // the fewest conclusions to write; a larger one only when none does. A
  // settled carry counts as less than a letter made known.
  bool cut = false;
  std::shared_ptr<TrialFacts> best;
  auto score = [&](const TrialFacts& trial) {
    std::size_t links = 0;
    for (const CaseFacts& facts : trial.cases) links += facts.chain.size();
    // Lower is better, and links only break ties. A letter {2, 5, 7} that loses 2 and 7 scores 1
    // and beats any carry; losing only 2 it scores 2, level with a carry, and the shorter chains
    // win. A letter with nothing left scores 0 and comes first.
    const int left = trial.letter < 0 ? 2 : digit_count(trial.open & static_cast<DigitSet>(~refuted_digits(trial)));
    return std::pair{left, links};
  };
  for (int e = 0; e < 6; ++e) {
    for (int place = 1; place < 4; ++place) {
      if (state.carries[static_cast<std::size_t>(e)][static_cast<std::size_t>(place)] >= 0 ||
          view_.equation[static_cast<std::size_t>(e)].relation.kind != RelationKind::kSum ||
          place >= sum_columns(view_, view_.equation[static_cast<std::size_t>(e)].relation)) {
        continue;
      }
      std::shared_ptr<TrialFacts> trial = try_carry(e, place, cut);
      if (refuted_digits(*trial) == 0) continue;
      if (!best || score(*trial) < score(*best)) best = std::move(trial);
    }
  }
  for (const int letter : order) {
    // The order is by digit count, so every later letter is at least as large and the search can
    // stop. With no split found yet, larger letters are still tried one by one until one refutes a
    // digit.
    if ((best || small_only) && digit_count(state.digits[letter]) > 3) break;
    std::shared_ptr<TrialFacts> trial =
        split_letter(state, letter, 0, false, small_only ? CaseMemory::kRecall : CaseMemory::kNote, cut);
    if (refuted_digits(*trial) == 0) continue;
    if (!best || score(*trial) < score(*best)) best = std::move(trial);
  }
  if (best) return take(std::move(best));
  if (small_only) {
    // Tells the caller that no small split was found; after and trial are not filled in.
    step.kind = StepKind::kDeduction;
    return step;
  }
  // Goes a level deeper only while the round before reported a cut. The flag is cleared for each
  // round, so a round without one ends the search.
  for (int depth = 1; depth < kDeepestTrial && cut; ++depth) {
    cut = false;
    std::shared_ptr<TrialFacts> trial = split_letter(state, order.front(), depth, false, CaseMemory::kNone, cut);
    if (refuted_digits(*trial) != 0) return take(std::move(trial));
  }
  // Every digit left for the letter leads to a full solution.
  several = true;
  step.kind = StepKind::kSeveral;
  auto trial = std::make_shared<TrialFacts>();
  trial->letter = order.front();
  trial->open = state.digits[trial->letter];
  step.trial = std::move(trial);
  step.after = state.digits;
  return step;
}

// Takes an earlier split again from another state, retesting only the cases it refuted. True with
// taken empty means there was nothing left to conclude; false means the split does not carry over.
// The state is changed only after all those cases have been retested.
bool Explainer::split_again(const StepFacts& split, HeldFacts& state, std::optional<StepFacts>& taken) const {
  taken.reset();
  const TrialFacts& was = *split.trial;
  // A carry the kept steps settle already needs no split.
  if (was.letter < 0 &&
      state.carries[static_cast<std::size_t>(was.equation)][static_cast<std::size_t>(was.place)] >= 0) {
    return true;
  }
  auto trial = std::make_shared<TrialFacts>(was);
  trial->cases.clear();
  DigitSet refuted = 0;
  int deepest = 0;
  for (const CaseFacts& earlier : was.cases) {
    // A digit the state has already ruled out needs no case of its own.
    const bool open = was.letter < 0 || (state.digits[was.letter] & digit_bit(earlier.digit)) != 0;
    // The carry whose case held is what the split concludes: it is said.
    if (was.letter < 0 && !earlier.refuted) trial->cases.push_back(earlier);
    if (!earlier.refuted || !open) continue;
    CaseFacts facts;
    facts.digit = earlier.digit;
    HeldFacts branch = state;
    bool cut = false;
    if (was.letter < 0) {
      branch.carries[static_cast<std::size_t>(was.equation)][static_cast<std::size_t>(was.place)] =
          static_cast<signed char>(earlier.digit);
    } else {
      branch.digits[was.letter] = digit_bit(earlier.digit);
      facts.taken = digit_taken(state.digits, was.letter, earlier.digit);
    }
    // The split itself is one level of its depth, so a split of depth 2 gives its cases refute
    // depth 1.
    facts.refuted =
        (was.letter >= 0 && !settle_known_digits(branch.digits)) || refute(branch, was.depth - 1, facts.chain, cut);
    if (!facts.refuted) return false;
    for (const ChainLink& link : facts.chain) {
      if (link.nested) deepest = std::max(deepest, link.nested->depth);
    }
    refuted |= digit_bit(earlier.digit);
    trial->cases.push_back(std::move(facts));
  }
  // Everything the split had ruled out is already gone from the state, so no step is told.
  if (refuted == 0) return true;
  trial->depth = deepest + 1;
  StepFacts step;
  step.kind = StepKind::kTrial;
  step.before = state.digits;
  step.after = state.digits;
  if (was.letter < 0) {
    const int carry = (refuted & digit_bit(0)) != 0 ? 1 : 0;
    state.carries[static_cast<std::size_t>(was.equation)][static_cast<std::size_t>(was.place)] =
        static_cast<signed char>(carry);
  } else {
    step.after[was.letter] &= static_cast<DigitSet>(~refuted);
    step.contradiction = step.after[was.letter] == 0 || !settle_known_digits(step.after);
    state.digits = step.after;
  }
  step.trial = std::move(trial);
  if (step.contradiction) return false;
  taken = std::move(step);
  return true;
}

namespace {

// A split over many digits reads as one case a step, so that each stays
// short; a split over two or three is one step.
void tell_split(StepFacts split, Run& run) {
  const TrialFacts& tried = *split.trial;
  const auto refuted =
      std::count_if(tried.cases.begin(), tried.cases.end(), [](const CaseFacts& c) { return c.refuted; });
  if (tried.letter < 0 || digit_count(tried.open) <= 3 || refuted <= 1) {
    run.steps.push_back(std::move(split));
    return;
  }
  // Each piece starts from the digits the one before left: {1, 3, 4, 8} with 1 and 4 refuted is
  // told as one step to {3, 4, 8} and a second to {3, 8}, if nothing else follows from them.
  Domains domains = split.before;
  for (const CaseFacts& facts : tried.cases) {
    if (!facts.refuted) continue;
    auto piece = std::make_shared<TrialFacts>(tried);
    piece->cases = {facts};
    // False for the first piece only: from then on a digit is gone and domains differs from the
    // start.
    piece->continues = domains != split.before;
    StepFacts told;
    told.kind = StepKind::kTrial;
    told.before = domains;
    domains[tried.letter] &= static_cast<DigitSet>(~digit_bit(facts.digit));
    told.contradiction = domains[tried.letter] == 0 || !settle_known_digits(domains);
    told.after = domains;
    told.trial = std::move(piece);
    run.steps.push_back(std::move(told));
    // The remaining cases would start from digits that already contradict each other.
    if (run.steps.back().contradiction) return;
  }
}

}  // namespace

bool Explainer::take_split(StepFacts split, bool several, HeldFacts& state, Run& run) const {
  if (several) {
    run.steps.push_back(std::move(split));
  } else {
    tell_split(std::move(split), run);
  }
  // tell_split adds at least one step, and its last one holds the outcome of all the pieces, so
  // back() is enough to update the state.
  const StepFacts& taken = run.steps.back();
  if (several || taken.contradiction) {
    // A contradiction also stops the run, but with kNone as its end; the step itself carries the
    // flag.
    run.end = several ? RunEnd::kSeveral : RunEnd::kNone;
    return false;
  }
  state.digits = taken.after;
  // A carry split is never told in pieces, so this trial still has both its cases for
  // settled_carry to read.
  if (taken.trial->letter < 0) {
    const TrialFacts& trial = *taken.trial;
    state.carries[static_cast<std::size_t>(trial.equation)][static_cast<std::size_t>(trial.place)] =
        static_cast<signed char>(settled_carry(trial));
  }
  return true;
}

}  // namespace lettercross
