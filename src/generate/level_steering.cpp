#include "generate/level_steering.hpp"

#include "generate/operator_sets.hpp"

namespace lettercross {
namespace {

// Measured with 100 puzzles of each set that closes at a useful rate, rated
// as --difficulty rates them, twice from different streams: the sets where
// expert puzzles made at least 10 % of the puzzles in the first measure and
// came at least 300 times a second, rating included, in the second (on the
// 2-core machine). A run drawing only these makes about 19 % expert puzzles
// instead of 5 %, and about twice as many a second. Chosen so for hard
// puzzles, sets took their share from 8 % to 11 % at best and their pace
// hardly at all, so hard puzzles are not steered.
constexpr const char* kCommonlyExpert =
    "x:-+-- +++--- +-++-+ +-+-+- +--x:- -+-+-+ -+-+:+ -+--x- -+--+- --+-x+ ---+x+ "
    "---+++ ------ ----:- --:+:- --:-:: :x-+-+ :+++-x :--:-: :-::-- ::-:-- "
    ;

bool commonly_expert(const GridOperators& ops) {
  static const OperatorSets sets(kCommonlyExpert);
  return sets.contains(ops);
}

}  // namespace

OperatorRule steered_toward(const OperatorRule& rule, Difficulty level) {
  return level == Difficulty::kExpert ? drawing_only(rule, commonly_expert) : rule;
}

}  // namespace lettercross
