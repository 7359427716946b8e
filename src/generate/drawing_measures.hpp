// How the drawing tables (drawing_tables.cpp) are measured: by counts of
// draws and puzzles on streams fixed by one seed, never by time, so that any
// machine remakes the same tables. tools/make_drawing_tables runs these
// measures and writes the tables; a change to the drawing or to the rating
// is followed by running it again (a test says when the tables are stale).
#pragma once

#include <cstdint>
#include <vector>

#include "generate/operator_rule.hpp"

namespace lettercross {

// The seed of the committed tables.
constexpr std::uint64_t kTablesSeed = 1;

// A set is drawn in runs when it gives this many grids within its budget of
// steps (draw_numbers counts them): 10,000 draws forwards, one grid in 2,000
// at least; 100,000 steps from the corner, where a draw goes through up to
// thousands of N5 and one step costs about a tenth of a draw forwards. The
// sets left out made about 0.1 % of a run's puzzles in nearly 90 % of its
// time.
constexpr long kGridsOfADrawnSet = 5;
constexpr long kForwardsBudget = 10000;
constexpr long kCornerBudget = 100000;

// The budget of steps of the set's way of drawing.
long closing_budget(const GridOperators& ops);

struct ClosingMeasure {
  long steps = 0;
  long grids = 0;
};

// Draws numbers for the set in its way, on its own stream of `seed`, until
// kGridsOfADrawnSet grids or the end of its budget.
ClosingMeasure measure_closing(const GridOperators& ops, std::uint64_t seed);

bool drawn_by_measure(const ClosingMeasure& measure);

// Each drawn set's puzzles are rated to steer --difficulty expert: up to
// this many puzzles with one solution, within this many times its closing
// budget (a set closing rarely makes fewer, and counts for less).
constexpr long kRatedPuzzles = 100;
constexpr long kRatingBudgets = 4;

struct LevelMeasure {
  long puzzles = 0;
  long expert = 0;
};

// Puzzles of the set alone, drawn on a stream of `seed` of the set's own,
// lettered and checked as a run does, and how many of them rate expert.
LevelMeasure measure_expert(const GridOperators& ops, std::uint64_t seed);

// The tables as measured: every set drawn in runs, and those of them that
// gave expert puzzles with their count; every set some narrow rule holds in
// reserve (sets_a_narrow_rule_can_hold) with how many grids listing it
// finds, as sets that rarely close may have none at all; each in
// every_operator_set's order. Only the reserve is listed: listing every set
// built from the corner takes three times as long, and no other set of a
// narrow rule is in doubt, as a drawn set gave grids.
struct MeasuredSet {
  GridOperators ops;
  long count;
};
struct DrawingTables {
  std::vector<GridOperators> drawn;
  std::vector<MeasuredSet> expert;
  std::vector<MeasuredSet> reserve_grids;
};

// The measures of each set depend on it and the seed alone: any number of
// jobs gives the same tables.
DrawingTables measure_drawing_tables(std::uint64_t seed, unsigned jobs);

}  // namespace lettercross
