// What each step of an explanation found, as data: the conclusion it drew,
// the digits before and after, the earlier steps it used, and for a case
// split each case with only the facts its failure depends on. The text is
// written from these at the end (step_text.hpp) and never read back.
#pragma once

#include <memory>
#include <vector>

#include "explain/check_reason.hpp"
#include "explain/deduction.hpp"

namespace lettercross {

struct TrialFacts;

// One conclusion inside a case: the rule's, or a case split nested in it.
struct ChainLink {
  Deduction deduction;
  std::shared_ptr<const TrialFacts> nested;  // set for a nested case split
  Domains before{};
  Domains after{};  // once known digits are taken from the other letters
  bool contradiction = false;
  // The letters (and whether the carries) of this conclusion that a later
  // one in the case uses: the only ones worth saying.
  DigitSet shown = 0;
  bool shows_carry = false;
};

struct CaseFacts {
  int digit = 0;
  bool refuted = false;
  // The digit is already another letter's.
  bool taken = false;
  // The conclusions the failure depends on, in the order they were drawn.
  std::vector<ChainLink> chain;
};

// Trying each digit left for `letter`, or each carry (0 or 1, the
// "digits" of `open`) into `place` of sum `equation`; those whose case fails go.
struct TrialFacts {
  int letter = 0;     // -1 for a carry
  int equation = -1;  // a carry's
  int place = 0;
  DigitSet open = 0;
  std::vector<CaseFacts> cases;
  int depth = 1;  // 1 for a split, 2 when a case holds a split of its own...
  // A later case of a split told over several steps.
  bool continues = false;
};

// The carry a split over a carry settles: the one whose case does not fail;
// -1 when both fail.
int settled_carry(const TrialFacts& trial);

enum class StepKind { kDeduction, kTrial, kSeveral, kSolution };

struct StepFacts {
  StepKind kind = StepKind::kDeduction;
  Deduction deduction;                       // kDeduction
  std::shared_ptr<const TrialFacts> trial;   // kTrial, kSeveral
  Domains before{};
  Domains after{};  // once known digits are taken from the other letters
  bool contradiction = false;
  // kDeduction: why a check that leaves many combinations rules its digits out.
  CheckReason reason;
  // The earlier steps (1-based) whose conclusions this one reads.
  std::vector<int> uses;
};

// Takes each known letter's digit away from the other letters until nothing
// changes. False when a letter is left without digits.
bool settle_known_digits(Domains& domains);

bool any_empty(const Domains& domains);

}  // namespace lettercross
