#include "generate/puzzle_generator.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "generate/grid_catalogue.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {

bool has_one_solution(const PuzzleGrid& grid) { return survey_solutions(grid, 0, 2).count == 1; }

PuzzleGenerator::PuzzleGenerator(std::uint64_t seed, const OperatorRule& rule, PuzzleFilter keep,
                                 long most_refused)
    : random_(seed), rule_(rule), keep_(std::move(keep)), most_refused_(most_refused) {}

std::optional<GeneratedPuzzle> PuzzleGenerator::next(const std::vector<bool>* left_out) {
  const GridCatalogue* catalogue = rule_.catalogue.get();
  // Once every drawn set is used up, the rarer ones held in reserve are drawn.
  const bool reserve = left_out != nullptr && rule_.reserve_sets &&
                       std::all_of(left_out->begin(), left_out->begin() + static_cast<long>(rule_.drawn_sets->size()),
                                   [](bool out) { return out; });
  for (long refused = 0; refused < most_refused_;) {
    // A few draws of numbers for each draw of operators: drawing is most of
    // the work, and a rarely closing set of operators gets its fair chance.
    constexpr int kNumberDraws = 16;
    // A steered rule whose sets keep being refused (a level rarer there than
    // measured, or operators asked for that seldom give it) draws from all
    // of its rule's sets for the rest of this puzzle.
    const bool widened = rule_.widened_sets && refused >= kRefusedBeforeWidening;
    const std::vector<OperatorRule::DrawnSet>& sets =
        widened ? *rule_.widened_sets : reserve ? *rule_.reserve_sets : *rule_.drawn_sets;
    const std::size_t set = draw_set(sets, random_) + (reserve && !widened ? rule_.drawn_sets->size() : 0);
    if (!widened && left_out != nullptr && (*left_out)[set]) continue;
    const GridOperators ops = widened ? sets[set].ops : listed_set(rule_, set);
    std::optional<GridNumbers> numbers;
    long place = -1;
    if (!widened && catalogue != nullptr && catalogue->lists(set)) {
      // Any grid of the set equally likely.
      const std::vector<GridNumbers>& grids = catalogue->grids(set);
      if (grids.empty()) continue;
      place = static_cast<long>(random_.below(grids.size()));
      numbers = grids[static_cast<std::size_t>(place)];
    } else {
      for (int draw = 0; draw < kNumberDraws && !numbers; ++draw) numbers = draw_numbers(ops, random_);
    }
    if (!numbers) continue;
    LetterOfDigit letter_of_digit;
    std::iota(letter_of_digit.begin(), letter_of_digit.end(), LetterCode{0});
    random_.shuffle(letter_of_digit);
    GeneratedPuzzle puzzle = letter_puzzle(ops, *numbers, letter_of_digit);
    if (!has_one_solution(puzzle.grid)) continue;
    if (keep_ && !keep_(puzzle)) {
      ++refused;
      continue;
    }
    if (place >= 0) {
      puzzle.set = static_cast<long>(set);
      puzzle.place = place;
    }
    return puzzle;
  }
  return std::nullopt;
}

std::optional<GeneratedPuzzle> PuzzleGenerator::listed_grid(const GeneratedPuzzle& like, long place) const {
  const std::vector<GridNumbers>& grids = rule_.catalogue->grids(static_cast<std::size_t>(like.set));
  GeneratedPuzzle puzzle = letter_puzzle(like.ops, grids[static_cast<std::size_t>(place)], like.letter_of_digit);
  if (!has_one_solution(puzzle.grid)) return std::nullopt;
  if (keep_ && !keep_(puzzle)) return std::nullopt;
  puzzle.set = like.set;
  puzzle.place = place;
  return puzzle;
}

}  // namespace lettercross
