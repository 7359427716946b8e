// --difficulty: keeps only the puzzles the explaining solver rates at one
// level; the run's operators are steered toward it too (steered_toward).
#pragma once

#include <optional>
#include <string>

#include "explain/deduction.hpp"
#include "generate/level_steering.hpp"
#include "generate/puzzle_generator.hpp"

namespace lettercross {

// The level of that name ("easy", "medium", "hard", "expert"), or nothing.
std::optional<Difficulty> difficulty_named(const std::string& name);

PuzzleFilter difficulty_filter(Difficulty level);

}  // namespace lettercross
