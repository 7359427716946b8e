/*
 * Reads the requested files and sorts what they hold into publishable, refused and unreadable
 * puzzles. collect_puzzles walks each file's stream and names the puzzles; add_puzzle then surveys
 * the solutions, which decides the verdict and whether a rating or explanation is worth making. A
 * refused puzzle is still published, while an unreadable one leaves only its message.
 */
#include "publish/puzzle_collection.hpp"

#include "explain/explanation.hpp"
#include "explain/puzzle_rating.hpp"
#include "files/file_system.hpp"
#include "puzzle/puzzle_address.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "puzzle/puzzle_stream.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

// The letters of one number, padding zeros before the first letter left out.
std::string number_letters(const NumberCell& cell) {
  std::string letters;
  for (const LetterCode code : cell.code) {
    if (code == kPaddingZero) {
      // A padding zero after a letter is a real 0 inside the number and is kept. A cell of nothing
      // but padding ends up empty and is returned as "0".
      if (!letters.empty()) letters += '0';
    } else {
      letters += kLetters[code];
    }
  }
  return letters.empty() ? "0" : letters;
}

// Each letter brings its own leading space, so the list can directly follow the colon in the
// message.
std::string letter_list(const std::vector<int>& letters) {
  std::string list;
  for (const int letter : letters) list += std::string(" ") + kLetters[letter];
  return list;
}

PublishedStep published_step(const Step& step) {
  PublishedStep published;
  published.text = step.text;
  published.fixed = step.fixed;
  for (int letter = 0; letter < kLetterCount; ++letter) published.excluded[letter] = step.excluded[letter];
  return published;
}

void add_puzzle(const std::string& name, const PuzzleLoad& load, const CollectionRequest& request,
                PuzzleCollection& collection) {
  if (!load.puzzle) {
    collection.unreadable.push_back(name + ": " + load.error);
    return;
  }
  const PuzzleGrid& grid = load.puzzle->grid;
  PublishedPuzzle puzzle;
  // Counted from the puzzles already accepted, so an unreadable one leaves no gap in the
  // numbering.
  puzzle.number = static_cast<int>(collection.puzzles.size()) + 1;
  puzzle.name = name;
  for (int row = 0; row < 3; ++row) {
    for (int place = 0; place < 3; ++place) puzzle.numbers[row][place] = number_letters(grid.number[row * 3 + place]);
    puzzle.row_ops[row] = op_char(grid.op[row]);
    puzzle.column_ops[row] = op_char(grid.op[3 + row]);
  }
  // This count only has to separate none, one and more than one; with several, the second survey
  // below replaces it.
  const SolutionSurvey survey = survey_solutions(grid, 1, 2);
  puzzle.solution_count = survey.count;
  puzzle.verdict = survey.count == 0   ? PublishedVerdict::kNone
                   : survey.count == 1 ? PublishedVerdict::kUnique
                                       : PublishedVerdict::kSeveral;
  if (!survey.listed.empty()) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      puzzle.solution[letter] = static_cast<int>(survey.listed.front().digit[letter]);
    }
  }
  const bool search_only = scratch_result_can_matter(grid);
  if (puzzle.verdict == PublishedVerdict::kNone) {
    collection.refused.push_back(name + ": no solution");
  } else if (puzzle.verdict == PublishedVerdict::kSeveral) {
    // Told apart from one solution only: the full count is --check's.
    const SolutionSurvey all = survey_solutions(grid, 0);
    puzzle.solution_count = all.count;
    collection.refused.push_back(name + ": " + std::to_string(all.count) +
                                 " solutions; open letters:" + letter_list(all.open_letters()));
  } else if (search_only) {
    collection.refused.push_back(name +
                                 ": only the search can solve this grid (an equation depends on a result "
                                 "carried from another)");
  } else if (request.explain) {
    // The explanation carries the difficulty too, so no separate rating is made. Its steps are
    // kept whatever the outcome, but the level and step count are set only for a unique result
    // reached without the search.
    const Explanation explanation = explain_puzzle(grid, load.puzzle->lines);
    for (const Step& step : explanation.steps) puzzle.explanation.push_back(published_step(step));
    if (explanation.outcome == Outcome::kUnique && !explanation.search_only) {
      puzzle.level = difficulty_name(explanation.difficulty.level);
      puzzle.steps = explanation.difficulty.steps;
    }
  } else if (const std::optional<DifficultyFeatures> rating = rate_puzzle(grid)) {
    puzzle.level = difficulty_name(rating->level);
    puzzle.steps = rating->steps;
  }
  collection.puzzles.push_back(std::move(puzzle));
}

}  // namespace

PuzzleCollection collect_puzzles(const CollectionRequest& request) {
  PuzzleCollection collection;
  for (const std::string& file_name : request.files) {
    PuzzleStream stream(real_file_system(), file_name);
    StreamedPuzzle streamed;
    while (stream.next(streamed)) {
      if (streamed.place == 0 && !streamed.error.empty()) {
        // Not a file: perhaps one puzzle of a set, named as --check names it.
        const AddressedPuzzle addressed = load_addressed_puzzle(file_name);
        if (addressed.load.error.empty()) {
          add_puzzle(addressed.name, addressed.load, request, collection);
        } else {
          // When the second attempt fails as well, the stream's own error is the one reported.
          collection.unreadable.push_back(file_name + ": " + streamed.error);
        }
        continue;
      }
      // Place 0 means the file is named without a position; the second puzzle of set.txt becomes
      // "set.txt:2".
      const std::string name = streamed.place == 0 ? file_name : file_name + ":" + std::to_string(streamed.place);
      if (!streamed.error.empty()) {
        collection.unreadable.push_back(name + ": " + streamed.error);
        continue;
      }
      // The text may still fail to load as a puzzle; add_puzzle records that error under the same
      // name.
      add_puzzle(name, load_puzzle_text(streamed.text), request, collection);
    }
  }
  return collection;
}

}  // namespace lettercross
