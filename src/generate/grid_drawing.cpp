#include "generate/grid_drawing.hpp"

#include "generate/drawing_tables.hpp"
#include "generate/operator_sets.hpp"

namespace lettercross {

bool drawn_in_runs(const GridOperators& ops) {
  static const OperatorSets drawn(kSetsDrawnInRuns);
  return drawn.contains(ops);
}

}  // namespace lettercross
