// Which operators a generated puzzle uses: by default at least three of the
// four kinds, so no puzzle is a plain sum; with --ops, exactly the kinds named.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generate/random_source.hpp"
#include "puzzle/vocabulary.hpp"

namespace lettercross {

using GridOperators = std::array<OpCode, 6>;

class GridCatalogue;

struct OperatorRule {
  // The operator kinds that may stand in the grid, in op-code order.
  std::array<bool, 5> allowed{};
  // How many different kinds the six operators must show at least.
  int fewest_kinds = 0;
  // The sets drawn: those that close at a useful rate (see grid_drawing), or
  // that often make a puzzle of a wanted level. Each comes with the sum of its
  // odds and those of the sets before it. Listed once per run, so that a draw
  // takes one random number however few sets are left to draw from, and
  // shared, as every puzzle of a run holds a copy of its rule.
  struct DrawnSet {
    GridOperators ops;
    std::uint64_t odds_up_to;
  };
  std::shared_ptr<const std::vector<DrawnSet>> drawn_sets;
  // For a rule steered toward a level: the sets its rule drew before it was
  // steered, drawn instead once the steered ones were refused
  // kRefusedBeforeWidening times in a row; null otherwise.
  std::shared_ptr<const std::vector<DrawnSet>> widened_sets;
  // For a narrow --ops rule, the sets built from the corner that follow it
  // but close too rarely to be drawn: a run draws them only once the grids
  // of every drawn set are used up, so that it does not stop while grids
  // are left, and a run that never gets there pays nothing to list them.
  // Their indices follow those of drawn_sets; null otherwise.
  std::shared_ptr<const std::vector<DrawnSet>> reserve_sets;
  // For a narrow --ops rule, the whole lists of grids of its sets built
  // from the corner, by the index of the set in drawn_sets then
  // reserve_sets; null otherwise.
  std::shared_ptr<const GridCatalogue> catalogue;
};

// The rule for the --ops value ("x+-:" characters, repeats allowed), or the
// default one when there is none.
OperatorRule operator_rule(const std::optional<std::string>& ops);

// Why no puzzle can be made under the rule, in a few words; "" when some can.
std::string impossible_rule_reason(const OperatorRule& rule);

bool follows_rule(const GridOperators& ops, const OperatorRule& rule);

// The 4,096 sets of four kinds, in a fixed order.
std::vector<GridOperators> every_operator_set();

// The rule drawing only the sets `sets` takes among those it draws, when
// there are any; else the rule drawing all of them. Without a catalogue:
// steering toward a level keeps drawing as the wide rules do.
OperatorRule drawing_only(OperatorRule rule, bool (*sets)(const GridOperators&));

// The same with each set's odds times its weight, a set of weight 0 left
// out.
OperatorRule drawing_weighted(OperatorRule rule, int (*weight)(const GridOperators&));

// The rule with a catalogue of its sets and of its reserve when it is
// narrow (draws at most kMostSetsOfANarrowRule sets, as --ops values with
// one or two kinds do); else the rule as it is.
OperatorRule listing_narrow_sets(OperatorRule rule);

// Every set that the narrow rule of some --ops value holds in reserve when
// `drawn` says which sets runs draw, in every_operator_set's order: the sets
// whose grids the drawing tables count.
std::vector<GridOperators> sets_a_narrow_rule_can_hold(const std::function<bool(const GridOperators&)>& drawn);

// How many sets a rule's catalogue indexes: its drawn sets, then its reserve.
std::size_t listed_set_count(const OperatorRule& rule);

// The set of that index among drawn_sets then reserve_sets.
const GridOperators& listed_set(const OperatorRule& rule, std::size_t set);

// Six operators following the rule, one of the rule's drawn sets.
GridOperators draw_operators(const OperatorRule& rule, RandomSource& random);

// The same draw, as the index of the set in `sets` (a rule's drawn_sets,
// widened_sets or reserve_sets).
std::size_t draw_set(const std::vector<OperatorRule::DrawnSet>& sets, RandomSource& random);

}  // namespace lettercross
