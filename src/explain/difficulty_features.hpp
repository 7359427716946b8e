// What makes a puzzle hard for a person, measured on its explanation: the
// largest toolkit it needs (named patterns and checks of one undecided
// letter; bounds and checks of two; checks of three; more), its case
// splits with their sizes and depth, and the most undecided letters one
// step reads. The level follows from these; the step count stands beside it.
#pragma once

#include <vector>

#include "explain/step_facts.hpp"

namespace lettercross {

struct CaseSplit {
  int cases = 0;  // the digits tried
  int depth = 1;  // 2 when a case holds a split of its own...
  // The most conclusions a failing case draws before it fails.
  std::size_t longest_case = 0;
};

// A split whose cases each fail within this many conclusions reads as a
// line a case: "if C = 2: H = 8, J = 5, D = 7, A = 1, Column 2 fails".
constexpr std::size_t kShortCase = 5;

struct DifficultyFeatures {
  Difficulty level = Difficulty::kEasy;
  int steps = 0;  // the steps before the one that states the outcome, but the leading letters
  int hardest_tool = 0;  // see tool_tier
  // How many steps took the tiers a person finds hard to hold in mind:
  // checks of two undecided letters, and of three.
  int checks_of_two = 0;
  int checks_of_three = 0;
  std::vector<CaseSplit> case_splits;
  int most_undecided = 0;
};

// Adds one step of the explanation (the last, which states the outcome,
// only counts towards nothing).
void add_step(DifficultyFeatures& features, const StepFacts& step);

// easy: named patterns and checks leaving one undecided letter; medium: +
// bounds and a check of two; hard: + checks of three, or one split over two
// or three digits, not nested, whose cases fail in short chains; expert:
// anything more. A check needed kTimesForTheNextLevel times counts as the
// next tier up: as published ratings do, a level weighs how often a
// technique is needed as well as which, since each time is another such
// step to hold in mind; so kChecksOfSeveralLettersForExpert checks of two
// or three letters, in any mix, are expert too.
Difficulty level_of(const DifficultyFeatures& features);

constexpr int kTimesForTheNextLevel = 2;
constexpr int kChecksOfSeveralLettersForExpert = 4;

// The undecided letters a step reads.
int undecided_read(const StepFacts& step);

}  // namespace lettercross
