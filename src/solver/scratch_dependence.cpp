#include "solver/scratch_dependence.hpp"

#include "solver/assignment.hpp"
#include "solver/equation_check.hpp"

namespace lettercross {
namespace {

// The search gives different letters different digits, so a number is 0 only
// when it holds no letter at all, or a single letter (maybe more than once)
// whose loop starts at 0. In a well-formed grid that letter leads the number
// and never takes 0, so only a field without letters remains.
bool can_be_zero(const NumberCell& cell, const LeadFlags& lead) {
  int letter = -1;
  for (LetterCode code : cell.code) {
    if (code >= kLetterCount || code == letter) continue;
    if (letter >= 0) return false;
    letter = code;
  }
  return letter < 0 || start_digit(lead, letter) == 0;
}

bool always_produces_value(const PuzzleGrid& grid, const Equation& eq) {
  switch (grid.op[eq.op]) {
    case OpCode::kMultiply:
    case OpCode::kAdd:
    case OpCode::kSubtract:
      return true;
    case OpCode::kDivide:
      return !can_be_zero(grid.number[eq.right], grid.lead);
    case OpCode::kNone:
      return false;
  }
  return false;  // a code outside the table acts like code 0
}

}  // namespace

bool scratch_result_can_matter(const PuzzleGrid& grid) {
  for (const Equation& eq : kEquations) {
    if (!always_produces_value(grid, eq)) return true;
  }
  return false;
}

}  // namespace lettercross
