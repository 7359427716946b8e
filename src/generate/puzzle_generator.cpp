#include "generate/puzzle_generator.hpp"

#include <numeric>
#include <utility>

#include "solver/solution_survey.hpp"

namespace lettercross {

bool has_one_solution(const PuzzleGrid& grid) { return survey_solutions(grid, 0, 2).count == 1; }

PuzzleGenerator::PuzzleGenerator(std::uint64_t seed, const OperatorRule& rule, PuzzleFilter keep,
                                 long most_refused)
    : random_(seed), rule_(rule), keep_(std::move(keep)), most_refused_(most_refused) {}

std::optional<GeneratedPuzzle> PuzzleGenerator::next() {
  for (long refused = 0; refused < most_refused_;) {
    // A few draws of numbers for each draw of operators: drawing is most of
    // the work, and a rarely closing set of operators gets its fair chance.
    constexpr int kNumberDraws = 16;
    const GridOperators ops = draw_operators(rule_, random_);
    std::optional<GridNumbers> numbers;
    for (int draw = 0; draw < kNumberDraws && !numbers; ++draw) numbers = draw_numbers(ops, random_);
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
    return puzzle;
  }
  return std::nullopt;
}

}  // namespace lettercross
