// Only what the solution rests on: the steps of a run that the solution
// still follows from when the others are left out. A step is left out when
// taking the rest again, each from the facts the kept steps before it give,
// still reaches every letter, no step reading more undecided letters than
// it did; what is tried first to leave out is what fixes nothing. The kept
// steps are told from the facts they are taken from.
#pragma once

#include "explain/explainer.hpp"

namespace lettercross {

// The kept steps of `run` (from `start`), taken again in order, ending with
// the solution; the leading letters stay first. A run that does not end
// with one solution, or that holds a case split, is given back whole: a
// split's cases lean on everything found before it.
Run solution_slice(const Explainer& explainer, const HeldFacts& start, const Run& run);

}  // namespace lettercross
