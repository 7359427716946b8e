// The sets a run draws are those their measure finds closing, in both
// directions, and the way each is drawn follows from its operators: a table
// that drifted from its measure would either spend a run's draws on sets that
// give nothing or leave out sets that give grids.
#include "generate/grid_drawing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "generate/drawing_measures.hpp"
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
  for (const auto& c : cases) {
    GridOperators ops{};
    for (std::size_t i = 0; i < ops.size(); ++i) ops[i] = op_code(c.ops[i]);
    EXPECT_EQ(built_from_the_corner(ops), c.from_the_corner) << c.ops;
  }
}

}  // namespace
}  // namespace lettercross
