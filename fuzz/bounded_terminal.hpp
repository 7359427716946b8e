// The in-memory terminal already refuses text outside the screen; this one
// refuses the visible cursor there as well.
#pragma once

#include <string>

#include "property_check.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {

class BoundedTerminal : public MemoryTerminal {
 public:
  using MemoryTerminal::MemoryTerminal;
  void place_cursor(int row, int column) override {
    expect_property(row >= 1 && row <= rows() && column >= 1 && column <= columns(),
                    "cursor placed outside the screen at row " + std::to_string(row) +
                        ", column " + std::to_string(column));
    MemoryTerminal::place_cursor(row, column);
  }
};

}  // namespace lettercross
