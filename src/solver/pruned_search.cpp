#include "solver/pruned_search.hpp"

#include <algorithm>
#include <vector>

#include "solver/assignment.hpp"
#include "solver/check_plan.hpp"
#include "solver/letter_weights.hpp"
#include "solver/outer_loops.hpp"
#include "solver/planned_search.hpp"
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
  const int miss = (rel.kind == RelationKind::kSum ? p + q : p * q) - values[rel.s];
  return divisible(miss, check.modulus);
}

bool all_hold(const std::vector<ColumnCheck>& checks, const Values& values) {
  for (const ColumnCheck& check : checks) {
    if (!holds(check, values)) return false;
  }
  return true;
}

// One walk per triple of the outer loops: A, B and C take the triple's
// digits, the other letters follow in the planned order, and every step
// tests the columns its letter completes.
class TripleWalk {
 public:
  explicit TripleWalk(const PuzzleGrid& grid)
      : lead_(grid.lead), plan_(plan_checks(grid, grid_relations(grid))), weights_(letter_weights<int>(grid)) {}

  // The assignments under A, B, C = a, b, c (three different digits) that
  // satisfy all six equations, in loop order. Valid until the next call.
  const std::vector<Assignment>& solutions_under(int a, int b, int c) {
    found_.clear();
    Values values{};
    unsigned used = 0;
    const int outer[kOuterLoopLetters] = {a, b, c};
    for (int step = 0; step <= kOuterLoopLetters; ++step) {
      if (!all_hold(plan_.checks[step], values)) return found_;
      if (step == kOuterLoopLetters) break;
      give(step, outer[step], values, values);
      used |= 1u << outer[step];
    }
    descend(kOuterLoopLetters, used, values);
    std::sort(found_.begin(), found_.end());
    return found_;
  }

 private:
  void give(int step, int digit, const Values& outer, Values& values) {
    const int letter = plan_.order[step];
    const Values& weight = weights_[letter];
    for (int n = 0; n < 9; ++n) values[n] = outer[n] + digit * weight[n];
    digits_[letter] = static_cast<std::uint8_t>(digit);
  }

  void descend(int step, unsigned used, const Values& outer) {
    if (step == kLetterCount) {
      found_.push_back(digits_);
      return;
    }
    for (int d = start_digit(lead_, plan_.order[step]); d <= 9; ++d) {
      if (used & (1u << d)) continue;
      Values values;
      give(step, d, outer, values);
      if (all_hold(plan_.checks[step + 1], values)) descend(step + 1, used | (1u << d), values);
    }
  }

  const LeadFlags lead_;
  const CheckPlan plan_;
  const LetterWeights<int> weights_;
  Assignment digits_{};
  std::vector<Assignment> found_;
};

// Gathers the grid's solutions from the planned walk while they are few;
// gives up at one more than that, so memory stays bounded and a crowded grid
// loses only the moment it takes to find that many.
class FewSolutions : public SolutionVisitor {
 public:
  static constexpr std::size_t kMost = 5040;  // as many as one triple may hold

  bool visit(const Assignment& digits) override {
    if (found.size() == kMost) {
      too_many = true;
      return false;
    }
    found.push_back(digits);
    return true;
  }

  std::vector<Assignment> found;
  bool too_many = false;
};

// The solutions, sorted into loop order, each reported just before the
// progress event of its own triple.
bool replay_in_loop_order(const PuzzleGrid& grid, std::vector<Assignment>& solutions, SearchEvents& events) {
  std::sort(solutions.begin(), solutions.end());
  auto next = solutions.begin();
  return walk_outer_loops(grid.lead, events, [&](int a, int b, int c) {
    for (; next != solutions.end() && (*next)[0] == a && (*next)[1] == b && (*next)[2] == c; ++next) {
      if (events.solution_found(to_digit_table(*next)) == SearchStep::kStop) return false;
    }
    return true;
  });
}

}  // namespace

// Assignments in loop order are ordered by their A, B, C first, so a triple's
// sorted solutions are exactly the stretch of the loops' solutions that comes
// between the previous progress event and the triple's own. When the grid has
// few solutions, one walk in the best order finds them all far sooner than
// hundreds of walks that must start with A, B and C; otherwise each triple is
// walked in turn, so the first solution comes early and at most one
// triple's solutions are held.
bool search_pruned(const PuzzleGrid& grid, SearchEvents& events) {
  FewSolutions few;
  search_planned(grid, few);
  if (!few.too_many) return replay_in_loop_order(grid, few.found, events);
  few.found = {};
  TripleWalk walk(grid);
  return walk_outer_loops(grid.lead, events, [&](int a, int b, int c) {
    for (const Assignment& digits : walk.solutions_under(a, b, c)) {
      if (events.solution_found(to_digit_table(digits)) == SearchStep::kStop) return false;
    }
    return true;
  });
}

}  // namespace lettercross
