// The one place the game asks the explaining solver for a step: from the
// digits the player holds (set and ruled out) to the next explained step.
#pragma once

#include "explain/explanation.hpp"
#include "play/play_state.hpp"

namespace lettercross {

// The next step from `knowledge`; a single kContradiction step when
// something in it cannot be part of the solution.
Step next_hint(const PlayPuzzle& puzzle, const PlayTable& knowledge);

}  // namespace lettercross
