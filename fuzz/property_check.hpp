// What a harness does when a property it checks does not hold: it throws, so
// that a fuzzer stops on it (with the stack of the throw) and the replay test
// reports it with its message, as it does with the in-memory terminal's own
// std::logic_error for a draw outside the screen.
#pragma once

#include <stdexcept>
#include <string>

namespace lettercross {

struct PropertyFailure : std::logic_error {
  using std::logic_error::logic_error;
};

inline void expect_property(bool holds, const std::string& what) {
  if (!holds) throw PropertyFailure(what);
}

}  // namespace lettercross
