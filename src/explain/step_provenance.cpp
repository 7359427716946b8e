/*
 * Traces a step back to the earlier steps it rests on. `uses` first gathers the letters and
 * carries the conclusion reads, going down through the cases and chains of a split, then looks up
 * which step took each missing digit or settled each carry. `record` fills those two tables, so
 * steps have to be recorded in the order they were taken: a step asked about sees just what was
 * recorded before.
 */
#include "explain/step_provenance.hpp"

#include <algorithm>

#include "explain/deduction_rules.hpp"

namespace lettercross {
namespace {

constexpr std::uint16_t kEveryLetter = (1u << kLetterCount) - 1;

// What a conclusion reads of the facts held before it: letters, a bit each,
// and carries as {equation, place}.
struct Reading {
  std::uint16_t letters = 0;
  std::vector<std::array<int, 2>> carries;

  void add(int letter) { letters |= static_cast<std::uint16_t>(1u << letter); }
};

// A letter a conclusion makes known or leaves without digits: its digit is
// then taken from the other letters, which reads what it held before.
void add_settled(const Domains& before, const Domains& after, Reading& reading) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (!is_single(before[letter]) && (after[letter] == 0 || is_single(after[letter]))) reading.add(letter);
  }
}

// A letter left without digits, and the known letters that held them.
void add_emptied(const Domains& before, const Domains& after, Reading& reading) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (after[letter] != 0) continue;
    reading.add(letter);
    for (int other = 0; other < kLetterCount; ++other) {
      // Example: the letter held {2, 7} and known letters hold 2 and 7. Both are read, since
      // together they emptied it.
      if (is_single(before[other]) && (before[other] & before[letter]) != 0) reading.add(other);
    }
  }
}

void add_deduction(const GridView& view, const Deduction& deduction, const Domains& before, const Domains& after,
                   Reading& reading) {
  for (const int letter : letters_read(view, deduction)) reading.add(letter);
  if (deduction.clash_holder() >= 0) reading.add(deduction.clash_holder());
  // The carry into the units is always 0: no step settles it.
  if (const CheckFacts* check = deduction.check_facts();
      check != nullptr && check->shape == CheckShape::kColumn && check->carry_in >= 0 && check->column > 0) {
    reading.carries.push_back({deduction.equation, check->column});
  }
  for (const int place : carries_read(deduction)) reading.carries.push_back({deduction.equation, place});
  add_settled(before, after, reading);
}

// Declared ahead because it and add_link call each other: a case's chain may hold a split, whose
// cases hold chains again.
void add_trial(const GridView& view, const TrialFacts& trial, const Domains& before, Reading& reading);

void add_link(const GridView& view, const ChainLink& link, Reading& reading) {
  if (link.nested) {
    // A nested split is read against the digits held at that point inside the case, not those at
    // the start of the step.
    add_trial(view, *link.nested, link.before, reading);
  } else {
    add_deduction(view, link.deduction, link.before, link.after, reading);
  }
  if (link.contradiction) add_emptied(link.before, link.after, reading);
}

// What the failing cases of a split read. Each case gives the letter tried
// its digit, so what the letter held before is not read.
void add_trial(const GridView& view, const TrialFacts& trial, const Domains& before, Reading& reading) {
  // Gathered apart from `reading`, so that dropping the tried letter below cannot drop it where
  // something outside this split had already read it.
  Reading cases;
  for (const CaseFacts& facts : trial.cases) {
    // A case that did not fail rules nothing out, so the conclusion does not rest on it.
    if (!facts.refuted) continue;
    if (facts.taken) {
      for (int letter = 0; letter < kLetterCount; ++letter) {
        if (before[letter] == digit_bit(facts.digit)) cases.add(letter);
      }
    } else if (facts.chain.empty()) {
      // Failing as soon as the digit is taken from the others: the letters
      // left without digits may be any.
      cases.letters = kEveryLetter;
    }
    for (const ChainLink& link : facts.chain) add_link(view, link, cases);
  }
  // A split over a carry has letter -1, which must not be used as a shift.
  if (trial.letter >= 0) cases.letters &= static_cast<std::uint16_t>(~(1u << trial.letter));
  reading.letters |= cases.letters;
  reading.carries.insert(reading.carries.end(), cases.carries.begin(), cases.carries.end());
}

Reading reading_of(const GridView& view, const StepFacts& step) {
  Reading reading;
  switch (step.kind) {
    case StepKind::kDeduction: add_deduction(view, step.deduction, step.before, step.after, reading); break;
    case StepKind::kTrial:
      add_trial(view, *step.trial, step.before, reading);
      // Brings the tried letter back when the split fixes it: with {2, 7} open and 2 refuted, 7
      // follows only because the other eight digits were already gone.
      add_settled(step.before, step.after, reading);
      break;
    case StepKind::kSeveral:
      if (step.trial->letter >= 0) reading.add(step.trial->letter);
      break;
    case StepKind::kSolution: break;
  }
  if (step.contradiction) add_emptied(step.before, step.after, reading);
  return reading;
}

}  // namespace

std::vector<int> letters_read(const GridView& view, const Deduction& deduction) {
  switch (deduction.rule) {
    case Rule::kBounds:
      return tail_letters(view, view.equation[static_cast<std::size_t>(deduction.equation)].relation, 4);
    case Rule::kAllDifferent: {
      std::vector<int> every(kLetterCount);
      for (int letter = 0; letter < kLetterCount; ++letter) every[static_cast<std::size_t>(letter)] = letter;
      return every;
    }
    // Follows the pointer unchecked, so a deduction under this rule must carry its named facts.
    case Rule::kLeadingLetters: return deduction.named_facts()->named;
    default: return deduction.letters;
  }
}

// Steps count from 0, so a table left at zeros would credit the first step with every digit; kNone
// marks a digit no step has taken.
std::array<std::array<int, 10>, kLetterCount> StepProvenance::filled() {
  std::array<std::array<int, 10>, kLetterCount> steps{};
  for (auto& digits : steps) digits.fill(kNone);
  return steps;
}

std::array<std::array<int, 4>, 6> StepProvenance::filled_carries() {
  std::array<std::array<int, 4>, 6> steps{};
  for (auto& places : steps) places.fill(kNone);
  return steps;
}

std::vector<int> StepProvenance::uses(const StepFacts& step) const {
  const Reading reading = reading_of(view_, step);
  std::vector<int> used;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if ((reading.letters & (1u << letter)) == 0) continue;
    // Looks up the digits missing before the step, not those it removes itself: for a letter at
    // {2, 7}, the eight others.
    for (int digit = 0; digit < 10; ++digit) {
      const int by = taken_by_[letter][digit];
      if ((step.before[letter] & digit_bit(digit)) == 0 && by != kNone) used.push_back(by);
    }
  }
  for (const auto& [equation, place] : reading.carries) {
    const int by = settled_by_[static_cast<std::size_t>(equation)][static_cast<std::size_t>(place)];
    if (by != kNone) used.push_back(by);
  }
  // One step often took several of the digits read, and is to be named once.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

// The digits are compared for every kind of step, while carries are noted only for deductions and
// for splits over a carry. A later step settling the same carry replaces the earlier one.
void StepProvenance::record(const StepFacts& step, int at) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    for (DigitSet gone = step.before[letter] & static_cast<DigitSet>(~step.after[letter]); gone != 0;
         gone &= gone - 1) {
      taken_by_[letter][lowest_digit(gone)] = at;
    }
  }
  if (step.kind == StepKind::kDeduction) {
    for (const auto& [place, carry] : step.deduction.settled) {
      settled_by_[static_cast<std::size_t>(step.deduction.equation)][static_cast<std::size_t>(place)] = at;
    }
  }
  // When both carries fail the step is a contradiction and has settled nothing.
  if (step.kind == StepKind::kTrial && step.trial->letter < 0 && !step.contradiction) {
    settled_by_[static_cast<std::size_t>(step.trial->equation)][static_cast<std::size_t>(step.trial->place)] = at;
  }
}

}  // namespace lettercross
