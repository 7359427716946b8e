#include "solver/pruned_search.hpp"

#include <algorithm>

#include "solver/check_plan.hpp"
#include "solver/letter_weights.hpp"
#include "solver/outer_loops.hpp"
#include "solver/relation.hpp"

namespace lettercross {
namespace {

using Values = std::array<int, 9>;

// The values hold the digits of the letters given so far and 0 for the rest.
// The letters of the columns tested are all given; a letter given in a higher
// column only adds a multiple of the modulus to its number, which changes
// neither a sum nor a product modulo it. Products stay below 10^8.
bool holds(const ColumnCheck& check, const Values& values) {
  const Relation& rel = check.relation;
  const int p = values[rel.p];
  const int q = values[rel.q];
  const int miss =
      (rel.kind == RelationKind::kSum ? p + q : p * q) - values[rel.s];
  switch (check.modulus) {
    case 10:
      return miss % 10 == 0;
    case 100:
      return miss % 100 == 0;
    case 1000:
      return miss % 1000 == 0;
    default:
      return miss == 0;
  }
}

bool all_hold(const std::vector<ColumnCheck>& checks, const Values& values) {
  for (const ColumnCheck& check : checks) {
    if (!holds(check, values)) return false;
  }
  return true;
}

class PrunedWalk {
 public:
  explicit PrunedWalk(const PuzzleGrid& grid)
      : lead_(grid.lead),
        plan_(plan_checks(grid, grid_relations(grid))),
        weights_(letter_weights<int>(grid)) {}

  std::vector<Assignment> run() {
    const Values none{};
    if (all_hold(plan_.checks[0], none)) descend(0, 0, none);
    return std::move(found_);
  }

 private:
  void descend(int step, unsigned used, const Values& outer) {
    if (step == kLetterCount) {
      found_.push_back(digits_);
      return;
    }
    const int letter = plan_.order[step];
    const Values& weight = weights_[letter];
    for (int d = start_digit(lead_, letter); d <= 9; ++d) {
      if (used & (1u << d)) continue;
      Values values;
      for (int n = 0; n < 9; ++n) values[n] = outer[n] + d * weight[n];
      if (!all_hold(plan_.checks[step + 1], values)) continue;
      digits_[letter] = static_cast<std::uint8_t>(d);
      descend(step + 1, used | (1u << d), values);
    }
  }

  const LeadFlags lead_;
  const CheckPlan plan_;
  const LetterWeights<int> weights_;
  Assignment digits_{};
  std::vector<Assignment> found_;
};

}  // namespace

std::vector<Assignment> find_solutions(const PuzzleGrid& grid) {
  std::vector<Assignment> solutions = PrunedWalk(grid).run();
  std::sort(solutions.begin(), solutions.end());
  return solutions;
}

// Every solution has three different digits for A, B and C within their
// ranges, so the walk over the outer loops meets each solution's triple, and
// meets the triples in the order the sorted solutions have them.
bool search_pruned(const PuzzleGrid& grid, SearchEvents& events) {
  const std::vector<Assignment> solutions = find_solutions(grid);
  auto next = solutions.begin();
  return walk_outer_loops(grid.lead, events, [&](int a, int b, int c) {
    for (; next != solutions.end() && (*next)[0] == a && (*next)[1] == b &&
           (*next)[2] == c;
         ++next) {
      if (events.solution_found(to_digit_table(*next)) == SearchStep::kStop) return false;
    }
    return true;
  });
}

}  // namespace lettercross
