#include "solver/pruned_search.hpp"

#include <algorithm>
#include <vector>

#include "solver/assignment.hpp"
#include "solver/outer_loops.hpp"
#include "solver/planned_search.hpp"
#include "solver/relation.hpp"
#include "solver/triple_walk.hpp"

namespace lettercross {
namespace {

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
  return report_by_triples(grid, grid_relations(grid), events);
}

}  // namespace lettercross
