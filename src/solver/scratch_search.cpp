#include "solver/scratch_search.hpp"

#include <algorithm>
#include <array>

#include "solver/equation_check.hpp"
#include "solver/exact_search.hpp"
#include "solver/relation.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/triple_walk.hpp"

namespace lettercross {
namespace {

// A check stops at the first equation that fails, so an equation is compared
// only once every equation before it has held - and the one before it left
// the scratch result equal to its own result number, whether it computed that
// value or found it there. An equation without a value therefore holds
// exactly when its result number equals the result number of the equation
// before it: "p + 0 = s". Only row 1, the first, sees what the previous check
// left; when row 1 always computes a value, each check's outcome depends on
// its own assignment alone, like that of a grid without degenerate
// equations, and the rest are the same relations that grid would have.
std::array<Relation, 6> carried_relations(const PuzzleGrid& grid, const std::array<ValueKind, 6>& kinds) {
  std::array<Relation, 6> relations = grid_relations(grid);
  for (int i = 1; i < 6; ++i) {
    if (kinds[i] == ValueKind::kNever) {
      relations[i] = {RelationKind::kSum, kEquations[i - 1].result, kZeroNumber, kEquations[i].result};
    }
  }
  return relations;
}

}  // namespace

// A division whose divisor's one letter may be 0 makes an equation whose
// relation depends on that digit; such grids and those where row 1 can
// compute no value are walked assignment by assignment (search_exact), the
// latter skipping what cannot get past row 1.
bool search_scratch_grid(const PuzzleGrid& grid, SearchEvents& events) {
  const std::array<ValueKind, 6> kinds = equation_value_kinds(grid);
  const bool by_relations = kinds[0] == ValueKind::kAlways &&
                            std::find(kinds.begin(), kinds.end(), ValueKind::kSometimes) == kinds.end();
  return by_relations ? report_by_triples(grid, carried_relations(grid, kinds), events) : search_exact(grid, events);
}

}  // namespace lettercross
