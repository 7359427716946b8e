// Whether the scratch result carried between equation checks can change what
// a check decides, which decides how the grid has to be searched.
#pragma once

#include <array>

#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

// Whether an equation produces a value over the assignments the search
// tests: always; never (no operator, or a divisor without letters); or
// only when the one letter of its divisor is not 0.
enum class ValueKind { kAlways, kNever, kSometimes };

// The kinds of the six equations, in the order of kEquations.
std::array<ValueKind, 6> equation_value_kinds(const PuzzleGrid& grid);

// True when some equation can produce no value for an assignment the search
// tests: its operator code is none of the four, or it divides by a number
// that can be 0. Only then is an equation compared with a value left behind
// by another one; otherwise each equation compares its own computed value.
bool scratch_result_can_matter(const PuzzleGrid& grid);

}  // namespace lettercross
