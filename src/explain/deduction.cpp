/*
 * Gives the difficulty levels and rules their fixed English names, one switch each, with no state
 * kept between calls.
 */
#include "explain/deduction.hpp"

namespace lettercross {

const char* difficulty_name(Difficulty level) {
  switch (level) {
    case Difficulty::kEasy: return "easy";
    case Difficulty::kMedium: return "medium";
    case Difficulty::kHard: return "hard";
    // The last level leaves the switch for the return below it, so even a value outside the enum
    // gets a name. Without a default label, a compiler that checks switches can point out a level
    // added later but not named here.
    case Difficulty::kExpert: break;
  }
  return "expert";
}

const char* rule_name(Rule rule) {
  switch (rule) {
    case Rule::kLeadingLetters: return "leading letters";
    case Rule::kUnits: return "units";
    case Rule::kIdentity: return "identity";
    case Rule::kSmallProducts: return "small products";
    case Rule::kLength: return "length";
    case Rule::kCarries: return "carries";
    case Rule::kBounds: return "bounds";
    case Rule::kColumnRelation: return "column relation";
    case Rule::kAllDifferent: return "all different";
    case Rule::kTrial: return "trial";
    case Rule::kContradiction: return "contradiction";
    case Rule::kSeveralSolutions: return "several solutions";
    case Rule::kSolution: return "solution";
    case Rule::kSearchOnly: break;
  }
  return "search only";
}

}  // namespace lettercross
