#include "play/play_hint.hpp"

namespace lettercross {

Step next_hint(const PlayPuzzle& puzzle, const PlayTable& table) {
  Knowledge knowledge;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    knowledge.known[letter] = table.digit[letter];
    if (table.digit[letter] == kUnset) knowledge.ruled_out[letter] = table.ruled_out[letter];
  }
  return next_step(puzzle.grid, puzzle.lines, knowledge).steps.front();
}

}  // namespace lettercross
