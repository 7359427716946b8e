#include "generate/level_steering.hpp"

#include <cmath>
#include <string>
#include <unordered_map>

#include "generate/drawing_tables.hpp"

namespace lettercross {
namespace {

// A set's odds times its measured expert puzzles to the power 1.5: the
// level's share of the puzzles drawn goes from about 5 % to 10 %, and 200
// expert puzzles still come from about 50 sets, as many as an unsteered
// run's do. Odds times the count alone kept 54-66 sets at about 1.5 times
// the cost; times its square, 31-45 sets, too close to steering's old
// narrowness (8 sets, from a short list that made 19 %). Hard puzzles are
// not steered: the sets where they were most common took their share from
// 8 % to 11 % at best.
int expert_weight(const GridOperators& ops) {
  static const std::unordered_map<std::string, int> measured = [] {
    std::unordered_map<std::string, int> table;
    for (std::size_t i = 0; i < kExpertPuzzlesOfSetsCount; ++i) {
      table.emplace(kExpertPuzzlesOfSets[i].ops, kExpertPuzzlesOfSets[i].expert);
    }
    return table;
  }();
  std::string typed;
  for (const OpCode op : ops) typed += op_char(op);
  const auto found = measured.find(typed);
  if (found == measured.end()) return 0;
  const double expert = found->second;
  return static_cast<int>(std::lround(expert * std::sqrt(expert)));
}

}  // namespace

OperatorRule steered_toward(const OperatorRule& rule, Difficulty level) {
  if (level != Difficulty::kExpert) return rule;
  OperatorRule steered = drawing_weighted(rule, expert_weight);
  steered.widened_sets = rule.drawn_sets;
  return steered;
}

}  // namespace lettercross
