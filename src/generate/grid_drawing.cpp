/*
 * Answers both questions by looking the set up in a table parsed on the first call and kept for
 * the rest of the run.
 */
#include "generate/grid_drawing.hpp"

#include <string>

#include "generate/drawing_tables.hpp"
#include "generate/operator_sets.hpp"

namespace lettercross {

bool drawn_in_runs(const GridOperators& ops) {
  static const OperatorSets drawn(kSetsDrawnInRuns);
  return drawn.contains(ops);
}

bool known_to_have_no_grid(const GridOperators& ops) {
  static const OperatorSets empty([] {
    std::string typed;
    for (std::size_t i = 0; i < kGridsOfSetsHeldInReserveCount; ++i) {
      // The trailing space separates the sets in the one list OperatorSets takes.
      if (kGridsOfSetsHeldInReserve[i].grids == 0) typed += std::string(kGridsOfSetsHeldInReserve[i].ops) + ' ';
    }
    return typed;
  }().c_str());
  return empty.contains(ops);
}

}  // namespace lettercross
