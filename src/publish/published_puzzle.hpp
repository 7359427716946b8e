// A puzzle as the publishing back-ends see it: its numbers in letters, its
// operators, its verdict and solution, its level, and (when asked for) its
// explanation's steps as data. Plain data, filled by puzzle_collection.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/vocabulary.hpp"

namespace lettercross {

struct PublishedStep {
  std::string text;
  // The digit each letter is found to have, -1 for the others.
  std::array<int, kLetterCount> fixed;
  // Per letter, bit d set when digit d is ruled out by the step.
  std::array<std::uint16_t, kLetterCount> excluded{};

  PublishedStep() { fixed.fill(-1); }
};

enum class PublishedVerdict { kUnique, kSeveral, kNone };

struct PublishedPuzzle {
  // Its place in the document, from 1, and where it was read ("set.txt:2").
  int number = 0;
  std::string name;
  // numbers[row][place]: the letters of the number, most significant first,
  // with '0' where the file has a 0 inside a number.
  std::array<std::array<std::string, 3>, 3> numbers;
  // The operators of rows 1 to 3 and of columns 1 to 3: x + - : (or ? for
  // none, in a grid only the search solves).
  std::array<char, 3> row_ops{};
  std::array<char, 3> column_ops{};
  PublishedVerdict verdict = PublishedVerdict::kUnique;
  long long solution_count = 1;
  // The digit of each letter in the solution (the first, with several);
  // all -1 when there is none.
  std::array<int, kLetterCount> solution;
  // "easy" ... "expert", and the steps before the solution; "" and 0 when
  // the puzzle is not rated (not unique, or only the search solves it).
  std::string level;
  int steps = 0;
  // The explanation's steps, when asked for.
  std::vector<PublishedStep> explanation;

  PublishedPuzzle() { solution.fill(-1); }
};

// "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4", or "no solution".
std::string solution_text(const PublishedPuzzle& puzzle);

// "Row 1", "Column 3": the equations in the order the explanations name them.
// The operator sign as printed: × for x, − for -, + and : as they are.
std::string printed_operator(char op);

}  // namespace lettercross
