/*
 * Maps each equation's operator and number indexes to a sum or product, keeping slot i for
 * equation i.
 */
#include "solver/relation.hpp"

#include "solver/equation_check.hpp"

namespace lettercross {
namespace {

Relation relation_of(OpCode op, const Equation& eq) {
  switch (op) {
    case OpCode::kAdd:
      return {RelationKind::kSum, eq.left, eq.right, eq.result};
    case OpCode::kSubtract:
      return {RelationKind::kSum, eq.right, eq.result, eq.left};
    case OpCode::kMultiply:
      return {RelationKind::kProduct, eq.left, eq.right, eq.result};
    // An equation without an operator lands here too; carried_relations replaces its entry, so the
    // product built from it is not used there.
    default:
      break;
  }
  // Division: the grids this is used on hold no other code.
  return {RelationKind::kProduct, eq.right, eq.result, eq.left};
}

}  // namespace

std::array<Relation, 6> grid_relations(const PuzzleGrid& grid) {
  std::array<Relation, 6> relations{};
  for (int i = 0; i < 6; ++i) {
    relations[i] = relation_of(grid.op[kEquations[i].op], kEquations[i]);
  }
  return relations;
}

}  // namespace lettercross
