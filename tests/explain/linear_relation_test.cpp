// Relations of letters as a person writes a sum's columns: taking a letter
// out of two of them, and the ways the result holds with different digits.
#include "explain/linear_relation.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lettercross {
namespace {

constexpr int C = 2;
constexpr int D = 3;
constexpr int F = 5;
constexpr int H = 7;
constexpr int J = 8;

LinearRelation relation_of(std::vector<LinearTerm> terms, long constant) {
  LinearRelation relation;
  for (const LinearTerm& term : terms) add_term(relation, term.letter, term.coefficient);
  relation.constant = constant;
  return relation;
}

struct Written {
  std::vector<std::pair<int, int>> terms;  // {letter, coefficient}, in order
  long constant;
};

Written written(const LinearRelation& relation) {
  Written said{{}, relation.constant};
  for (const LinearTerm& term : relation.terms) said.terms.push_back({term.letter, term.coefficient});
  return said;
}

TEST(LinearRelation, TakingOutALetterKeepsTheMultiplesSmallAndReadsUpwards) {
  // Units: C + H = 10; tens: C + J + 1 = H.
  const LinearRelation units = relation_of({{C, 1}, {H, 1}}, 10);
  const LinearRelation tens = relation_of({{C, 1}, {J, 1}, {H, -1}}, -1);
  struct Case {
    LinearRelation a;
    LinearRelation b;
    int letter;
    std::vector<std::pair<int, int>> terms;
    long constant;
  };
  const Case cases[] = {
      // Without H: 2C + J = 9.
      {units, tens, H, {{C, 2}, {J, 1}}, 9},
      // Without C: 2H - J = 11, its first letter counted up.
      {tens, units, C, {{J, 1}, {H, -2}}, -11},
      // The last column's result goes on above it: H + F = 10D; with
      // D + C = J, D goes ten times over.
      {relation_of({{H, 1}, {F, 1}, {D, -10}}, 0),
       relation_of({{D, 1}, {C, 1}, {J, -1}}, 0),
       D,
       {{H, 1}, {F, 1}, {C, 10}, {J, -10}},
       0},
      // 2C and 3C: each relation taken as often as the other's coefficient.
      {relation_of({{C, 2}, {H, 1}}, 12), relation_of({{C, 3}, {J, 1}}, 15), C, {{H, 3}, {J, -2}}, 6},
  };
  for (const Case& c : cases) {
    const Written said = written(eliminate(c.a, c.b, c.letter));
    EXPECT_EQ(said.terms, c.terms);
    EXPECT_EQ(said.constant, c.constant);
  }
}

TEST(LinearRelation, TheWaysItHoldsGiveEachLetterADigitOfItsOwn) {
  Domains domains = open_domains();
  for (const int letter : {C, H, J}) domains[letter] &= static_cast<DigitSet>(~digit_bit(0));
  const LinearRelation units = relation_of({{C, 1}, {H, 1}}, 10);
  const LinearRelation tens = relation_of({{C, 1}, {J, 1}, {H, -1}}, -1);
  bool gave_up = false;
  const RelationSolutions ways = solve_relations({units, tens}, domains, 3, 1000, gave_up);
  ASSERT_FALSE(gave_up);
  // C = 3 would need J = 3, and C = 5 H = 5.
  EXPECT_EQ(ways.count, 3);
  EXPECT_EQ(ways.supported[C], digit_bit(1) | digit_bit(2) | digit_bit(4));
  EXPECT_EQ(ways.supported[J], digit_bit(7) | digit_bit(5) | digit_bit(1));
  EXPECT_EQ(ways.supported[H], digit_bit(9) | digit_bit(8) | digit_bit(6));
  EXPECT_EQ(ways.supported[D], kAllDigits);
  ASSERT_EQ(ways.first.size(), 3u);
  EXPECT_EQ(ways.first[0][C] + ways.first[0][H], 10);
  // Too many ways to try: nothing is concluded.
  solve_relations({relation_of({{C, 1}, {D, 1}, {F, -1}, {J, -1}}, 0)}, domains, 0, 50, gave_up);
  EXPECT_TRUE(gave_up);
}

}  // namespace
}  // namespace lettercross
