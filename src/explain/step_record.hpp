// Turns a rule's conclusion into a step: the letters left with one digit
// give their digit up to every other letter (all letters differ), and the
// step records what became known, what was ruled out and, in words, why.
#pragma once

#include <string>

#include "explain/deduction.hpp"
#include "explain/explanation.hpp"
#include "explain/grid_view.hpp"

namespace lettercross {

// Takes each known letter's digit away from the other letters until nothing
// changes; adds "; only 1 remains for B" (or "; no digit is left for B") to
// `notes` for each letter it settles or empties. False when a letter is left
// without digits.
bool settle_known_digits(Domains& domains, std::string* notes);

struct RecordedStep {
  Step step;
  Domains after{};        // the digits left once the step is taken
  bool contradiction = false;
  // The step as a link in a trial's chain: "E = 4, F ≠ 2 (Row 1)", or how
  // it fails: "Column 3 fails"; "" for the leading letters, which hold in
  // every chain.
  std::string link;
};

RecordedStep record_step(const GridView& view, const Deduction& deduction, const Domains& before);

}  // namespace lettercross
