#include "generate/operator_rule.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "generate/grid_catalogue.hpp"
#include "generate/grid_drawing.hpp"
#include "generate/number_grid.hpp"

namespace lettercross {
namespace {

constexpr OpCode kKinds[] = {OpCode::kMultiply, OpCode::kAdd, OpCode::kSubtract, OpCode::kDivide};

// A set built from the corner gives a grid at almost every draw, where a set
// drawn forwards gives one in tens or hundreds of draws. Taken whenever drawn,
// those sets made over half of the puzzles, all with a two-digit N6 and N8,
// and having fewer grids each they repeated within a run; taken one time in
// four they make about a fifth, and a run is faster too.
constexpr std::uint64_t kCornerOdds = 4;

int index_of(OpCode op) { return static_cast<int>(op); }

// Drawing each operator from the allowed kinds until a set passes would take
// every set that follows the rule equally often, and a set built from the
// corner a quarter as often: the odds listed are those, times the set's
// weight (a set of weight 0 is left out). A rule listed already keeps to its
// list.
std::vector<OperatorRule::DrawnSet> sets_drawn(const OperatorRule& rule,
                                               const std::function<int(const GridOperators&)>& weight) {
  std::vector<OperatorRule::DrawnSet> drawn;
  std::uint64_t odds = 0;
  const auto take = [&](const GridOperators& ops) {
    const auto times = static_cast<std::uint64_t>(weight(ops));
    if (times == 0) return;
    odds += times * (built_from_the_corner(ops) ? 1 : kCornerOdds);
    drawn.push_back({ops, odds});
  };
  if (rule.drawn_sets) {
    for (const OperatorRule::DrawnSet& set : *rule.drawn_sets) take(set.ops);
    return drawn;
  }
  for (const GridOperators& ops : every_operator_set()) {
    if (follows_rule(ops, rule)) take(ops);
  }
  return drawn;
}

OperatorRule drawing_by(OperatorRule rule, const std::function<int(const GridOperators&)>& weight) {
  std::vector<OperatorRule::DrawnSet> drawn = sets_drawn(rule, weight);
  if (drawn.empty()) drawn = sets_drawn(rule, [](const GridOperators&) { return 1; });
  rule.catalogue = nullptr;
  rule.reserve_sets = nullptr;
  rule.drawn_sets = std::make_shared<const std::vector<OperatorRule::DrawnSet>>(std::move(drawn));
  return rule;
}

// A narrow rule's sets built from the corner that the measured table does
// not draw, each as likely as the others once drawn.
OperatorRule holding_rare_sets_in_reserve(OperatorRule rule) {
  if (rule.drawn_sets->size() > kMostSetsOfANarrowRule) return rule;
  std::vector<OperatorRule::DrawnSet> reserve;
  for (const GridOperators& ops : every_operator_set()) {
    if (!follows_rule(ops, rule) || !built_from_the_corner(ops)) continue;
    const bool drawn = std::any_of(rule.drawn_sets->begin(), rule.drawn_sets->end(),
                                   [&](const OperatorRule::DrawnSet& set) { return set.ops == ops; });
    if (!drawn) reserve.push_back({ops, reserve.size() + 1});
  }
  if (!reserve.empty()) rule.reserve_sets = std::make_shared<const std::vector<OperatorRule::DrawnSet>>(std::move(reserve));
  return rule;
}

// The rule of an --ops value before its sets are listed: exactly the kinds
// named, drawn where `drawn` says, with a narrow rule's reserve.
OperatorRule rule_of_kinds(const std::string& ops, const std::function<bool(const GridOperators&)>& drawn) {
  OperatorRule rule;
  for (const char c : ops) rule.allowed[index_of(op_code(c))] = true;
  rule.allowed[index_of(OpCode::kNone)] = false;
  for (const OpCode kind : kKinds) rule.fewest_kinds += rule.allowed[index_of(kind)] ? 1 : 0;
  const auto weight = [&drawn](const GridOperators& set) { return drawn(set) ? 1 : 0; };
  return holding_rare_sets_in_reserve(drawing_by(rule, weight));
}

}  // namespace

OperatorRule operator_rule(const std::optional<std::string>& ops) {
  if (!ops) {
    OperatorRule rule;
    for (const OpCode kind : kKinds) rule.allowed[index_of(kind)] = true;
    rule.fewest_kinds = 3;
    return drawing_only(rule, drawn_in_runs);
  }
  return listing_narrow_sets(rule_of_kinds(*ops, drawn_in_runs));
}

std::vector<GridOperators> sets_a_narrow_rule_can_hold(const std::function<bool(const GridOperators&)>& drawn) {
  std::set<GridOperators> held;
  for (unsigned kinds = 1; kinds < 16; ++kinds) {
    std::string ops;
    for (unsigned k = 0; k < 4; ++k) {
      if ((kinds >> k) & 1u) ops += op_char(kKinds[k]);
    }
    const OperatorRule rule = rule_of_kinds(ops, drawn);
    if (!rule.reserve_sets) continue;
    for (const OperatorRule::DrawnSet& set : *rule.reserve_sets) held.insert(set.ops);
  }
  std::vector<GridOperators> in_order;
  for (const GridOperators& ops : every_operator_set()) {
    if (held.count(ops) != 0) in_order.push_back(ops);
  }
  return in_order;
}

OperatorRule listing_narrow_sets(OperatorRule rule) {
  if (rule.drawn_sets->size() > kMostSetsOfANarrowRule) return rule;
  std::vector<GridOperators> listed;
  for (std::size_t set = 0; set < listed_set_count(rule); ++set) listed.push_back(listed_set(rule, set));
  rule.catalogue = std::make_shared<const GridCatalogue>(listed);
  return rule;
}

std::size_t listed_set_count(const OperatorRule& rule) {
  return rule.drawn_sets->size() + (rule.reserve_sets ? rule.reserve_sets->size() : 0);
}

const GridOperators& listed_set(const OperatorRule& rule, std::size_t set) {
  const std::size_t drawn = rule.drawn_sets->size();
  return set < drawn ? (*rule.drawn_sets)[set].ops : (*rule.reserve_sets)[set - drawn].ops;
}

std::string impossible_rule_reason(const OperatorRule& rule) {
  // With products alone, row 1's first two numbers have five digits between
  // them, so N3 >= 1000; row 2's have four, so N6 >= 100;
  // and N9 = N3 x N6 would pass 9999.
  if (rule.fewest_kinds == 1 && rule.allowed[index_of(OpCode::kMultiply)]) {
    return "no puzzle has multiplications alone: the numbers outgrow four digits";
  }
  return "";
}

bool follows_rule(const GridOperators& ops, const OperatorRule& rule) {
  std::array<bool, 5> seen{};
  for (const OpCode op : ops) {
    if (!rule.allowed[index_of(op)]) return false;
    seen[index_of(op)] = true;
  }
  int kinds = 0;
  for (const bool s : seen) kinds += s ? 1 : 0;
  return kinds >= rule.fewest_kinds;
}

std::vector<GridOperators> every_operator_set() {
  std::vector<GridOperators> sets;
  for (int code = 0; code < 4 * 4 * 4 * 4 * 4 * 4; ++code) {
    GridOperators ops{};
    for (std::size_t i = 0; i < ops.size(); ++i) ops[i] = kKinds[(code >> (2 * i)) % 4];
    sets.push_back(ops);
  }
  return sets;
}

OperatorRule drawing_weighted(OperatorRule rule, int (*weight)(const GridOperators&)) {
  return drawing_by(std::move(rule), weight);
}

OperatorRule drawing_only(OperatorRule rule, bool (*sets)(const GridOperators&)) {
  return drawing_by(std::move(rule), [sets](const GridOperators& ops) { return sets(ops) ? 1 : 0; });
}

std::size_t draw_set(const std::vector<OperatorRule::DrawnSet>& sets, RandomSource& random) {
  const std::uint64_t pick = random.below(sets.back().odds_up_to);
  const auto drawn = std::upper_bound(sets.begin(), sets.end(), pick,
                                      [](std::uint64_t p, const OperatorRule::DrawnSet& set) { return p < set.odds_up_to; });
  return static_cast<std::size_t>(drawn - sets.begin());
}

GridOperators draw_operators(const OperatorRule& rule, RandomSource& random) {
  return (*rule.drawn_sets)[draw_set(*rule.drawn_sets, random)].ops;
}

}  // namespace lettercross
