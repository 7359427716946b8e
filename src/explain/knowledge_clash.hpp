// What the solver holds, as the engine's starting point, and why it cannot
// all hold when it cannot: named without telling any right digit.
#pragma once

#include <string>

#include "explain/explainer.hpp"

namespace lettercross {

enum class ClashKind {
  kNone,
  // Every letter of `equation` is known and the equation is false.
  kFalseEquation,
  // `letter` and `other` are both known as `digit`.
  kSharedDigit,
  // Every digit is ruled out for `letter`.
  kEveryDigitRuledOut,
  // `letter` is known as 0 and leads number `number`.
  kLeadingZero,
  // `letter` = `digit` fails on its own: with it, `equation` fails (-1 when
  // no single equation does, as in a case split).
  kWrongDigit,
  // The digits set hold with the puzzle, but not once the digits ruled out
  // are gone too: a right digit was ruled out. Without it, `equation`
  // cannot hold (or -1 as above).
  kRuledOutNeeded,
  // Only together the digits set fail, at `equation` (or -1 as above).
  kTogether,
  // The digits held leave a letter with none.
  kNoDigitLeft,
};

// Why what the solver holds cannot hold, as facts; its words come from
// clash_text. It names only what the solver holds and the equation that
// fails, never a conclusion drawn on the way: those can be right digits the
// solver has not found.
struct KnowledgeClash {
  ClashKind kind = ClashKind::kNone;
  int letter = -1;
  int other = -1;
  int digit = -1;
  int equation = -1;
  int number = -1;
};

// What is held, with the known digits taken from the other letters.
HeldFacts start_state(const HeldFacts& held);

// kNone when what the solver holds can hold; else, first, an equation whose
// letters are all known and that is false; a letter with every digit ruled
// out; two letters with one digit; a leading 0;
// the known digit that fails on its own; a digit ruled out that the solution
// needs; or the digits that fail together.
KnowledgeClash knowledge_clash(const GridView& view, const Explainer& explainer, const HeldFacts& held);

// The clash in words: "F = 3 cannot hold: with it, Column 1 fails"; a false
// equation with its arithmetic from the known digits.
std::string clash_text(const GridView& view, const KnowledgeClash& clash, const HeldFacts& held);

}  // namespace lettercross
