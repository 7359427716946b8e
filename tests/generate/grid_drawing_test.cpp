// The sets a run draws are those their measure finds closing, in both
// directions, and the way each is drawn follows from its operators: a table
// that drifted from its measure would either spend a run's draws on sets that
// give nothing or leave out sets that give grids.
#include "generate/grid_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generate/drawing_measures.hpp"
#include "generate/drawing_tables.hpp"
#include "generate/grid_catalogue.hpp"
#include "generate/number_grid.hpp"

namespace lettercross {
namespace {

std::string typed(const GridOperators& ops) {
  std::string text;
  for (const OpCode op : ops) text += op_char(op);
  return text;
}

// Every listed set, and one in eight of the others (a set left out takes its
// whole budget to measure; the test drawing_tables_up_to_date measures every
// one).
TEST(GridDrawing, TheSetsDrawnAreThoseTheirMeasureFindsClosing) {
  int drawn = 0;
  int corner = 0;
  int left_out = 0;
  for (const GridOperators& ops : every_operator_set()) {
    if (!drawn_in_runs(ops) && left_out++ % 8 != 0) continue;
    const ClosingMeasure measure = measure_closing(ops, kTablesSeed);
    EXPECT_EQ(drawn_in_runs(ops), drawn_by_measure(measure))
        << typed(ops) << ": " << measure.grids << " grids in " << measure.steps
        << " steps; remake src/generate/drawing_tables.cpp (build target drawing_tables)";
    if (!drawn_in_runs(ops)) continue;
    ++drawn;
    corner += built_from_the_corner(ops) ? 1 : 0;
    // What a run takes from the set follows the generator's rules.
    RandomSource random(7);
    std::optional<GridNumbers> numbers;
    for (long steps = 0; steps < 4 * closing_budget(ops) && !numbers;) numbers = draw_numbers(ops, random, steps);
    ASSERT_TRUE(numbers.has_value()) << typed(ops);
    EXPECT_TRUE(numbers_follow_rules(ops, *numbers)) << typed(ops);
  }
  // Most sets give nothing, and both ways of drawing have sets that close.
  EXPECT_GT(drawn, 200);
  EXPECT_LT(drawn, 1000);
  EXPECT_GT(corner, 20);
}

GridOperators operators(const char* typed) {
  GridOperators ops{};
  for (std::size_t i = 0; i < ops.size(); ++i) ops[i] = op_code(typed[i]);
  return ops;
}

// The grids of the sets held in reserve are counted for exactly the sets
// some narrow rule holds: a set left out would be listed however long that
// takes, a set counted that no rule holds is dead weight.
TEST(GridDrawing, TheGridsCountedAreThoseOfEverySetANarrowRuleHoldsInReserve) {
  std::vector<std::string> counted;
  for (std::size_t i = 0; i < kGridsOfSetsHeldInReserveCount; ++i) counted.push_back(kGridsOfSetsHeldInReserve[i].ops);
  std::vector<std::string> held;
  for (const GridOperators& ops : sets_a_narrow_rule_can_hold(drawn_in_runs)) held.push_back(typed(ops));
  EXPECT_EQ(counted, held) << "remake src/generate/drawing_tables.cpp (build target drawing_tables)";
  for (const char* ops : {"-:--:-", "--:--:", "-::-::"}) {
    EXPECT_NE(std::find(held.begin(), held.end(), ops), held.end()) << ops << ": held in reserve by -:";
  }
}

// A set counted without grids has none, and one counted with grids has that
// many, all of them in a run's catalogue: a few that list quickly, among them
// x-:x--, which a listing cut after 10 million steps used to take as empty.
TEST(GridDrawing, ASetsCountOfGridsIsWhatListingItFinds) {
  const struct {
    const char* ops;
    bool has_grids;
  } cases[] = {{":-----", false}, {"x::x--", false}, {"----:-", true}, {"x::--:", true}, {"x-:x--", true}};
  for (const auto& c : cases) {
    const GridOperators ops = operators(c.ops);
    const auto* counted = std::find_if(kGridsOfSetsHeldInReserve,
                                       kGridsOfSetsHeldInReserve + kGridsOfSetsHeldInReserveCount,
                                       [&](const GridsOfSet& set) { return typed(ops) == set.ops; });
    ASSERT_NE(counted, kGridsOfSetsHeldInReserve + kGridsOfSetsHeldInReserveCount) << c.ops;
    EXPECT_EQ(counted->grids > 0, c.has_grids) << c.ops;
    EXPECT_EQ(known_to_have_no_grid(ops), !c.has_grids) << c.ops;
    // A run's catalogue gives every grid of a set with some, and none of a
    // set counted without, which indeed has none.
    const GridCatalogue catalogue({ops});
    EXPECT_EQ(static_cast<long>(catalogue.grids(0).size()), counted->grids) << c.ops;
    if (!c.has_grids) {
      EXPECT_TRUE(corner_grids(ops).empty()) << c.ops;
    }
  }
}

TEST(GridDrawing, SetsWithDifferencesAndQuotientsInsideAreBuiltFromTheCorner) {
  const struct {
    const char* ops;
    bool from_the_corner;
  } cases[] = {
      {"----:-", true},   // one quotient inside: built, where forwards it closed once in thousands
      {"::::::", true},   // quotients throughout close for any N5, but a draw forwards rarely divides
      {"x--+--", true},   // row 1 and column 1 take any operators
      {"------", false},  // differences throughout close for any N5
      {"--+:--", false},  // a sum in row 3
      {"-x-:--", false},  // a product in row 2
  };
  for (const auto& c : cases) EXPECT_EQ(built_from_the_corner(operators(c.ops)), c.from_the_corner) << c.ops;
}

}  // namespace
}  // namespace lettercross
