#include "play/play_hint.hpp"

#include <string>

namespace lettercross {
namespace {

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

}  // namespace

Step next_hint(const PlayPuzzle& puzzle, const PlayTable& table) {
  Knowledge knowledge;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    knowledge.known[letter] = table.digit[letter];
    if (table.digit[letter] == kUnset) knowledge.ruled_out[letter] = table.ruled_out[letter];
  }
  Step step = next_step(puzzle.grid, puzzle.lines, knowledge).steps.front();
  if (step.rule == Rule::kContradiction) step.text = without_chain(step.text);
  return step;
}

}  // namespace lettercross
