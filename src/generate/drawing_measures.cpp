/*
 * Measures by trial which operator sets yield grids often enough to be drawn, and which of those
 * give expert puzzles. measure_drawing_tables runs both trials for each set as numbered jobs,
 * gathers the results into tables, and then counts the grids of the sets held in reserve, which
 * depend on the finished drawn list. Seeds come from the set and the measure, not from the job, so
 * the number of jobs does not change what a set draws.
 */
#include "generate/drawing_measures.hpp"

#include <numeric>
#include <set>

#include "explain/puzzle_rating.hpp"
#include "generate/number_grid.hpp"
#include "generate/parallel_generation.hpp"
#include "generate/puzzle_generator.hpp"
#include "jobs/ordered_jobs.hpp"

namespace lettercross {
namespace {

// Each measure of each set on a stream of its own: the set's place among
// every set, and the measure.
std::uint64_t measure_seed(std::uint64_t seed, const GridOperators& ops, std::uint64_t measure) {
  // The operators are read as base 8 digits, so each set has its own place; doubling leaves room
  // for the measure, 0 or 1. Place 5 takes streams 10 and 11.
  std::uint64_t place = 0;
  for (const OpCode op : ops) place = place * 8 + static_cast<std::uint64_t>(op);
  return puzzle_seed(seed, place * 2 + measure);
}

// Every set a narrow rule holds in reserve when the sets in `drawn` are
// drawn, listed whole (corner_grids): how many grids each has.
std::vector<MeasuredSet> reserve_grid_counts(const std::vector<GridOperators>& drawn, unsigned jobs) {
  const std::set<GridOperators> drawn_sets(drawn.begin(), drawn.end());
  const std::vector<GridOperators> held =
      sets_a_narrow_rule_can_hold([&](const GridOperators& ops) { return drawn_sets.count(ops) != 0; });
  std::vector<MeasuredSet> counts;
  run_ordered_jobs<long>(
      held.size(), jobs, [&](std::size_t index) { return static_cast<long>(corner_grids(held[index]).size()); },
      [&](std::size_t index, long&& grids) {
        counts.push_back({held[index], grids});
        return true;
      });
  return counts;
}

}  // namespace

long closing_budget(const GridOperators& ops) {
  return built_from_the_corner(ops) ? kCornerBudget : kForwardsBudget;
}

ClosingMeasure measure_closing(const GridOperators& ops, std::uint64_t seed) {
  RandomSource random(measure_seed(seed, ops, 0));
  const long budget = closing_budget(ops);
  ClosingMeasure measure;
  // draw_numbers adds its work to steps, which is what ends the loop for a set that never closes.
  // The budget is checked between draws, so a grid found by the draw that uses it up still counts.
  while (measure.steps < budget && measure.grids < kGridsOfADrawnSet) {
    if (draw_numbers(ops, random, measure.steps)) ++measure.grids;
  }
  return measure;
}

bool drawn_by_measure(const ClosingMeasure& measure) { return measure.grids >= kGridsOfADrawnSet; }

LevelMeasure measure_expert(const GridOperators& ops, std::uint64_t seed) {
  RandomSource random(measure_seed(seed, ops, 1));
  LetterOfDigit letter_of_digit;
  std::iota(letter_of_digit.begin(), letter_of_digit.end(), LetterCode{0});
  const long budget = kRatingBudgets * closing_budget(ops);
  LevelMeasure measure;
  // Steps spent on failed draws and on puzzles without one solution count too, so fewer than
  // kRatedPuzzles may be rated, even none.
  for (long steps = 0; steps < budget && measure.puzzles < kRatedPuzzles;) {
    const std::optional<GridNumbers> numbers = draw_numbers(ops, random, steps);
    if (!numbers) continue;
    // Each shuffle starts from the last order, so the letters depend on all the draws before.
    random.shuffle(letter_of_digit);
    const GeneratedPuzzle puzzle = letter_puzzle(ops, *numbers, letter_of_digit);
    if (!has_one_solution(puzzle.grid)) continue;
    ++measure.puzzles;
    if (rates_at(puzzle.grid, Difficulty::kExpert)) ++measure.expert;
  }
  return measure;
}

DrawingTables measure_drawing_tables(std::uint64_t seed, unsigned jobs) {
  struct SetMeasures {
    bool drawn = false;
    LevelMeasure level;
  };
  const std::vector<GridOperators> sets = every_operator_set();
  DrawingTables tables;
  run_ordered_jobs<SetMeasures>(
      sets.size(), jobs,
      [&](std::size_t index) {
        SetMeasures measures;
        measures.drawn = drawn_by_measure(measure_closing(sets[index], seed));
        // The costlier rating is skipped for a set that will not be drawn; its level stays at the
        // default and is not read.
        if (measures.drawn) measures.level = measure_expert(sets[index], seed);
        return measures;
      },
      [&](std::size_t index, SetMeasures&& measures) {
        const GridOperators& ops = sets[index];
        if (!measures.drawn) return true;
        tables.drawn.push_back(ops);
        // A single expert puzzle among those rated is enough to list the set, with its count.
        if (measures.level.expert > 0) tables.expert.push_back({ops, measures.level.expert});
        return true;
      });
  tables.reserve_grids = reserve_grid_counts(tables.drawn, jobs);
  return tables;
}

}  // namespace lettercross
