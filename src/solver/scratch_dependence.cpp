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

// A divisor without letters is 0 for every assignment.
bool always_zero(const NumberCell& cell) {
  for (LetterCode code : cell.code) {
    if (code < kLetterCount) return false;
  }
  return true;
}

ValueKind value_kind(const PuzzleGrid& grid, const Equation& eq) {
  switch (grid.op[eq.op]) {
    case OpCode::kMultiply:
    case OpCode::kAdd:
    case OpCode::kSubtract:
      return ValueKind::kAlways;
    case OpCode::kDivide: {
      const NumberCell& divisor = grid.number[eq.right];
      if (!can_be_zero(divisor, grid.lead)) return ValueKind::kAlways;
      return always_zero(divisor) ? ValueKind::kNever : ValueKind::kSometimes;
    }
    case OpCode::kNone:
      return ValueKind::kNever;
  }
  return ValueKind::kNever;  // a code outside the table acts like code 0
}

}  // namespace

std::array<ValueKind, 6> equation_value_kinds(const PuzzleGrid& grid) {
  std::array<ValueKind, 6> kinds{};
  for (int i = 0; i < 6; ++i) kinds[i] = value_kind(grid, kEquations[i]);
  return kinds;
}

bool scratch_result_can_matter(const PuzzleGrid& grid) {
  for (const ValueKind kind : equation_value_kinds(grid)) {
    if (kind != ValueKind::kAlways) return true;
  }
  return false;
}

}  // namespace lettercross
