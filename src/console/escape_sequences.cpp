/*
 * Builds the sequences that depend on a position or a style.
 */
#include "console/escape_sequences.hpp"

namespace lettercross {

std::string cursor_address_sequence(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string style_sequence(TextStyle style) {
  if (style.plain()) return kPlainStyleSequence;
  std::string sequence = "\x1b[0";
  if (style.has(TextStyle::kBold)) sequence += ";1";
  if (style.has(TextStyle::kUnderline)) sequence += ";4";
  if (style.has(TextStyle::kReverse)) sequence += ";7";
  // The colour's enum value is the digit after 3 in the SGR code, so renumbering the enum changes
  // the colours sent.
  if (style.colour() != TextStyle::kDefaultColour) sequence += ";3" + std::to_string(static_cast<int>(style.colour()));
  return sequence + "m";
}

}  // namespace lettercross
