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
// anything more. As published ratings do, a level weighs how often a
// technique is needed as well as which, since each time is another such
// step to hold in mind: every check of two undecided letters adds 1 to the
// load, every check of three 2, and a load of kLoadForHard makes a puzzle
// hard, kLoadForExpert expert (two checks of three, or one and two checks
// of two, or four of two).
Difficulty level_of(const DifficultyFeatures& features);

constexpr int kLoadForHard = 2;
constexpr int kLoadForExpert = 4;

// The load of the checks of several letters a puzzle needs (see level_of).
int checks_load(const DifficultyFeatures& features);

// The undecided letters a step reads.
int undecided_read(const StepFacts& step);

}  // namespace lettercross
