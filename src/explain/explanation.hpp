// A puzzle explained the way a person solves it: numbered steps from the
// empty grid (or from what the solver already holds) to the solution, each
// drawn from the facts before it, never from a solution found some other way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "explain/deduction.hpp"
#include "explain/difficulty_features.hpp"
#include "explain/held_facts.hpp"
#include "explain/knowledge_clash.hpp"
#include "puzzle/puzzle_grid.hpp"

namespace lettercross {

struct Step {
  Rule rule = Rule::kSolution;
  // The equation as the user sees it, "Row 1: HEA x BG = DHJE"; "" when the
  // step uses none.
  std::string equation;
  // The whole step in plain words, starting with the equation; a case split
  // gives each failing case a line of its own.
  std::string text;
  // The letters this step makes known, -1 for the others.
  std::array<int, kLetterCount> fixed;
  // The digits this step rules out for letters it does not make known.
  Domains excluded{};
  // How deep the case splits of this step go: 0 for a rule, 1 for a split,
  // 2 for a split within a split...
  int trial = 0;
  // Every letter whose digits the step reads (a bounds step each letter of
  // its equation, a digit only one letter can take every letter), the
  // leading letters those it names; a split the letter it tries.
  std::vector<int> letters;
  // The earlier steps (1-based) whose conclusions it uses.
  std::vector<int> uses;
  // The carries the step settles; for a hint, with those it rests on.
  std::vector<CarryFact> carries;
  // For a kContradiction step, what cannot hold as facts; `text` says it.
  KnowledgeClash clash;

  Step() { fixed.fill(-1); }
};

enum class Outcome {
  kUnique,
  kSeveral,
  kNone,
  // Only the next step was asked for.
  kUnfinished,
};

struct Explanation {
  Outcome outcome = Outcome::kUnfinished;
  // The grid depends on the scratch result the search carries between
  // equations: there is only the search's answer, in a single step.
  bool search_only = false;
  std::vector<Step> steps;
  DifficultyFeatures difficulty;
};

// Which steps an explanation shows: only those the solution rests on, or
// every step of the walk that found it.
enum class Walk { kSlice, kWhole };

// The explanation of a grid, from the laid-out lines it came from. The
// difficulty rates the whole walk, as --check and the generator do.
Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, Walk walk = Walk::kSlice);

// The rest of the explanation from what the solver holds. Held facts that
// cannot all hold give a single step with rule kContradiction saying why,
// without telling the right digits.
Explanation explain_puzzle(const PuzzleGrid& grid, const PuzzleLines& lines, const HeldFacts& held,
                           Walk walk = Walk::kSlice);

// A hint: one step from what the solver holds, the first that fixes a digit
// or rules one out, however far ahead it lies. The carries it rests on are
// its reasons, in its text and in its `carries`, never steps of their own;
// applied, it always changes what is held. Or the contradiction as above,
// or the solution once every letter is known.
Explanation next_hint(const PuzzleGrid& grid, const PuzzleLines& lines, const HeldFacts& held);

}  // namespace lettercross
