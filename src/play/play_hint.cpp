#include "play/play_hint.hpp"

#include <string>

#include "explain/explainer.hpp"
#include "explain/step_record.hpp"

namespace lettercross {
namespace {

// A pencil mark on the solution's own digit: every step from the marks
// would build on it.
bool solution_ruled_out(const PlayPuzzle& puzzle, const PlayTable& knowledge) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if ((knowledge.ruled_out[letter] & digit_bit(puzzle.solution[letter])) != 0) return true;
  }
  return false;
}

// "F = 3 cannot hold: with it, A ≠ 0, 1 (Row 1), ..., Column 1 fails" as
// "F = 3 cannot hold: Column 1 fails". The chain goes through what follows
// from the wrong digit, and some of that holds in the solution too ("A = 5"):
// digits the player has not found, so only the claim and the equation that
// fails are shown.
std::string without_chain(const std::string& text) {
  for (const std::string marker : {": with it, ", ": with them, "}) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t last = text.rfind(", ");
    const std::string failing = text.substr(last + 2);
    const bool names_equation = last >= at + marker.size() - 2 && failing.size() > 6 &&
                                failing.compare(failing.size() - 6, 6, " fails") == 0;
    return text.substr(0, at) + (names_equation ? ": " + failing : "");
  }
  return text;
}

bool any_ruled_out(const PlayTable& knowledge) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (knowledge.digit[letter] == kUnset && knowledge.ruled_out[letter] != 0) return true;
  }
  return false;
}

}  // namespace

Step next_hint(const PlayPuzzle& puzzle, const PlayTable& knowledge) {
  // The set digits first: a wrong one is named, and without pencil marks
  // this is the whole answer.
  Step step = next_step(puzzle.grid, puzzle.lines, knowledge.digit).steps.front();
  if (step.rule == Rule::kContradiction) {
    step.text = without_chain(step.text);
    return step;
  }
  if (!any_ruled_out(knowledge)) return step;

  // The solver's entry point takes no ruled-out digits yet, so the engine
  // goes on from them here; without them a hint whose step only rules out
  // digits would be given again and again.
  if (solution_ruled_out(puzzle, knowledge)) {
    step = Step{};
    step.rule = Rule::kContradiction;
    step.text = "a digit you ruled out is the right one for its letter: no step can follow from your marks";
    return step;
  }
  Domains domains = open_domains();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    domains[letter] = knowledge.digit[letter] != kUnset
                          ? digit_bit(knowledge.digit[letter])
                          : static_cast<DigitSet>(domains[letter] & ~knowledge.ruled_out[letter]);
  }
  settle_known_digits(domains, nullptr);
  return Explainer(puzzle.view).run(domains, 1).steps.front();
}

}  // namespace lettercross
