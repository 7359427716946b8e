/*
 * Packs a grid's operators and N1 to N7 into two words, then mixes both into one hash for the set
 * of grids seen.
 */
#include "generate/distinct_grids.hpp"

namespace lettercross {

GridKey grid_key(const GridOperators& ops, const GridNumbers& n) {
  // Op codes below 8 take 3 bits each, numbers below 16384 14 bits.
  std::uint64_t first = 0;
  for (const OpCode op : ops) first = first << 3 | static_cast<std::uint64_t>(op);
  // The operators fill 18 bits and these three numbers bring the word to 60; the other word holds
  // 56, so no field is shifted out.
  first = first << 14 | static_cast<std::uint64_t>(n[0]);
  first = first << 14 | static_cast<std::uint64_t>(n[1]);
  first = first << 14 | static_cast<std::uint64_t>(n[2]);
  std::uint64_t rest = 0;
  for (int i = 3; i < 7; ++i) rest = rest << 14 | static_cast<std::uint64_t>(n[i]);
  return {first, rest};
}

std::size_t GridKeyHash::operator()(const GridKey& key) const {
  std::uint64_t x = key.operators_and_row_1 ^ (key.the_rest * 0x9e3779b97f4a7c15ull);
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::size_t>(x ^ (x >> 31));
}

}  // namespace lettercross
