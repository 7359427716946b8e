// The one place the game asks the explaining solver for a step: from what
// the player holds (the digits set and ruled out, with the hints shown since
// the last change, and the carries hints have shown) to the next hint. The
// session asks it and hands the answer to the state as an event.
#pragma once

#include "explain/explanation.hpp"
#include "play/play_state.hpp"

namespace lettercross {

// The next hint from `state`; a single kContradiction step when something
// the player holds cannot be part of the solution.
Step hint_for(const PlayPuzzle& puzzle, const PlayState& state);

}  // namespace lettercross
