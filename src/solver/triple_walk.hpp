// The walk below one triple A, B, C of the outer loops: the other seven
// letters get their digits in the order that prunes best, and every step tests
// the columns its letter completes.
#pragma once

#include <array>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/assignment.hpp"
#include "solver/check_plan.hpp"
#include "solver/planned_search.hpp"
#include "solver/relation.hpp"
#include "solver/search.hpp"

namespace lettercross {

class TripleWalk {
 public:
  // The assignments accepted are those where all six relations hold, over
  // N1..N9 and kZeroNumber.
  TripleWalk(const PuzzleGrid& grid, const std::array<Relation, 6>& relations);

  // Visits the accepted assignments under A, B, C = a, b, c (three
  // different digits) in loop order. Returns false when a visit stopped it.
  bool walk_under(int a, int b, int c, SolutionVisitor& visitor);

 private:
  // N1..N9, then kZeroNumber, which no letter adds to.
  using Values = std::array<int, kZeroNumber + 1>;

  void give(int step, int digit, const Values& outer, Values& values);
  void descend(int step, unsigned used, const Values& outer);

  const LeadFlags lead_;
  const CheckPlan plan_;
  std::array<Values, kLetterCount> weights_{};
  // The plan gives D to K their digits in letter order, so the walk meets
  // the assignments in loop order and passes each on as it comes; otherwise
  // it gathers the triple's and sorts them first.
  const bool in_loop_order_;
  SolutionVisitor* visitor_ = nullptr;
  bool stopped_ = false;
  Assignment digits_{};
  std::vector<Assignment> found_;
};

// Reports, in loop order, the assignments where all six relations hold, each
// triple's just before its progress event: one walk per triple, so at most
// one triple's solutions are held. Returns like search_assignments.
bool report_by_triples(const PuzzleGrid& grid, const std::array<Relation, 6>& relations, SearchEvents& events);

}  // namespace lettercross
