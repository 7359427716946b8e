// What one rule concludes, as data: which rule, on which equation, the
// letters it reads, the carry it settles and the digits left afterwards,
// with the facts only its own kind of rule draws (the places and surviving
// combinations of a check, the clauses of bounds ...) held apart in a
// variant. Rules are pure: they read the digits and carries still open and
// never look at a solution. The words come later, from these facts (see
// step_text.hpp).
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "explain/digit_sets.hpp"
#include "explain/linear_relation.hpp"

namespace lettercross {

// How much a person must hold in mind to finish a puzzle (see
// difficulty_features.hpp for what puts a puzzle at each level).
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
  kColumnRelation,
  kAllDifferent,
  kTrial,
  kContradiction,     // the digits given for a hint cannot all hold
  kSeveralSolutions,
  kSolution,
  kSearchOnly,
};

// The name steps carry in JSON: "units", "all different" ...
const char* rule_name(Rule rule);

// A digit per letter code; entry kPaddingZero stays 0.
using DigitValues = std::array<int, kLetterCount + 1>;

// The carry into each place of each sum: -1 while not known, else 0 or 1.
// Place 0 (the units) never has one.
using CarryFacts = std::array<std::array<signed char, 4>, 6>;

inline CarryFacts no_carry_facts() {
  CarryFacts carries;
  for (auto& places : carries) places = {0, -1, -1, -1};
  return carries;
}

// One clause of a bounds step: `letter` ≤ `limit` (or ≥ for a lower bound),
// because with `letter` = `tried` the two sides cannot meet: one is at least
// `low_side`... the other at most `high_side`.
struct BoundClause {
  int letter = 0;
  bool upper = true;
  int limit = 0;
  int tried = 0;
  long left_low = 0;   // the range of the left side (p + q or p x q) with `tried`
  long left_high = 0;
  long right_low = 0;  // the range of the result
  long right_high = 0;
};

// How a check reads an equation.
enum class CheckShape {
  kNone,
  kPlaces,  // the last `places` places, modulo 10^places
  kWhole,   // the whole equation
  kColumn,  // one place of a sum, with the carry into it known or 0 or 1
};

// One column of a sum as a column relation writes it, with the carries it
// takes: in, and out (-1 for the sum's last column, whose result goes on
// above it in full).
struct RelationColumn {
  int column = 0;
  int carry_in = 0;
  int carry_out = -1;
};

// A check of some places of an equation (units, carries, small products).
struct CheckFacts {
  CheckShape shape = CheckShape::kNone;
  int places = 0;     // kPlaces: how many places from the right
  int column = -1;    // kColumn: the place, 0 for the units
  int carry_in = -1;  // kColumn: the carry into it when known before the check
  // How many combinations of the letters' open digits pass, and the first
  // few of them (all of them when there are at most three).
  long combinations = -1;
  std::vector<DigitValues> shown;
  std::vector<int> shown_carry_in;  // kColumn with an unknown carry in: the one each shown combination needs
  // When the check leaves `clash_letter` no digit only because
  // `clash_holder` already has `clash_digit`, the two facts that cannot
  // both hold.
  int clash_letter = -1;
  int clash_digit = -1;
  int clash_holder = -1;
};

// Leading letters, identity and length: the letters the rule names.
struct NamedFacts {
  std::vector<int> named;
};

// All different: `digit`, which only `holder` can still take (-1 when no
// letter can).
struct AllDifferentFacts {
  int digit = -1;
  int holder = -1;
};

// Bounds: one clause per letter and direction.
struct BoundsFacts {
  std::vector<BoundClause> clauses;
};

// A column relation: the columns of the deduction's equation it writes
// out, the one relation they make (their letters known by then put in as
// digits) and the letter taken out to make it, -1 for a single column; how
// many ways it holds, and those ways when there are at most three.
struct RelationFacts {
  std::vector<RelationColumn> columns;
  LinearRelation relation;
  int eliminated = -1;
  long combinations = -1;
  std::vector<DigitValues> shown;
};

// What only some rules conclude; nothing for a step no rule took.
using RuleFacts = std::variant<std::monostate, CheckFacts, NamedFacts, AllDifferentFacts, BoundsFacts, RelationFacts>;

struct Deduction {
  Rule rule = Rule::kUnits;
  int equation = -1;  // index into GridView::equation; -1 when none is used
  // The letters whose digits the step reads, and how many of them were
  // still undecided (more than one digit open).
  std::vector<int> letters;
  int undecided = 0;
  // The carries the step settles: {place of its equation, carry into it}.
  std::vector<std::array<int, 2>> settled;
  RuleFacts facts;
  Domains after{};  // the digits left once the conclusion is drawn

  // The facts of one rule's kind; nullptr when the step is of another.
  const CheckFacts* check_facts() const { return std::get_if<CheckFacts>(&facts); }
  const NamedFacts* named_facts() const { return std::get_if<NamedFacts>(&facts); }
  const AllDifferentFacts* all_different_facts() const { return std::get_if<AllDifferentFacts>(&facts); }
  const BoundsFacts* bounds_facts() const { return std::get_if<BoundsFacts>(&facts); }
  const RelationFacts* relation_facts() const { return std::get_if<RelationFacts>(&facts); }
  // How many combinations a check or a column relation lets pass; -1 for
  // the rules that count none.
  long combinations() const {
    if (const CheckFacts* check = check_facts()) return check->combinations;
    if (const RelationFacts* relation = relation_facts()) return relation->combinations;
    return -1;
  }
  // The clash a check ran into, -1 when none.
  int clash_holder() const { return check_facts() != nullptr ? check_facts()->clash_holder : -1; }
};

}  // namespace lettercross
