/*
 * Parses typed operator sets into a bitset, one bit per set, numbered by its base-5 key.
 */
#include "generate/operator_sets.hpp"

namespace lettercross {

OperatorSets::OperatorSets(const char* typed) {
  for (;;) {
    while (*typed == ' ') ++typed;
    if (*typed == '\0') return;
    GridOperators ops{};
    for (OpCode& op : ops) op = op_code(*typed++);
    sets_.set(key(ops));
  }
}

std::size_t OperatorSets::key(const GridOperators& ops) {
  std::size_t key = 0;
  // Codes 1, 0, 0, 0, 0, 2 give 3125 + 2 = 3127.
  for (const OpCode op : ops) key = 5 * key + static_cast<std::size_t>(op);
  return key;
}

}  // namespace lettercross
