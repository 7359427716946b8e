// What one rule concludes: which rule, on which equation, why, and the digits
// left afterwards. Rules are pure: they read the digits still open and never
// look at a solution.
#pragma once

#include <optional>
#include <string>

#include "explain/digit_sets.hpp"

namespace lettercross {

// How much a person needs to know to use a rule; a puzzle is as hard as the
// hardest rule its explanation needs.
enum class Difficulty { kEasy, kMedium, kHard, kExpert };

const char* difficulty_name(Difficulty level);

enum class Rule {
  kLeadingLetters,
  kUnits,
  kIdentity,
  kSmallProducts,
  kLength,
  kCarries,
  kBounds,
  kAllDifferent,
  kTrial,
  kContradiction,     // the digits given for a hint cannot all hold
  kSeveralSolutions,
  kSolution,
  kSearchOnly,
};

// The name steps carry in JSON: "units", "all different" ...
const char* rule_name(Rule rule);

Difficulty rule_difficulty(Rule rule);

struct Deduction {
  Rule rule = Rule::kUnits;
  int equation = -1;   // index into GridView::equation; -1 when none is used
  std::string reason;  // "in the units A + E ends in A"
  Domains after{};     // the digits left once the conclusion is drawn
};

}  // namespace lettercross
