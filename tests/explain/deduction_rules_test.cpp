// Each rule on a small grid where it applies, with its reason in words: row 1
// holds the equation, row 3 repeats it, and the columns (x - 0 = x) and row
// 2 (0 + 0 = 0) hold whatever the digits.
#include "explain/deduction_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/explained_puzzle.hpp"
#include "explain/explainer.hpp"
#include "explain/letter_lists.hpp"
#include "explain/place_checks.hpp"
#include "explain/step_text.hpp"

namespace lettercross {
namespace {

// The bounds of the first equation that has some, as the explainer looks
// for them.
std::optional<Deduction> bounds_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    if (std::optional<Deduction> deduction = bounds_on_equation(view, e, domains)) return deduction;
  }
  return std::nullopt;
}

GridView view_of_row(const std::string& row) {
  const auto puzzle = testing::laid_out(row, "---", "0000+0000=0000", row);
  return view_grid(puzzle.grid, puzzle.lines);
}

// "A23 B47": A may be 2 or 3, B 4 or 7; unnamed letters keep every digit.
Domains domains_of(const std::string& text) {
  Domains domains = open_domains();
  std::size_t at = 0;
  while (at < text.size()) {
    const int letter = letter_index(text[at++]);
    DigitSet set = 0;
    while (at < text.size() && text[at] != ' ') set |= digit_bit(text[at++] - '0');
    domains[letter] = set;
    if (at < text.size()) ++at;
  }
  return domains;
}

// The step the deduction makes from `state`, in words, and the state after it.
std::string step_words(const GridView& view, const Deduction& deduction, HeldFacts& state) {
  StepFacts step;
  step.contradiction = !Explainer::take_deduction(deduction, state, step);
  Explainer(view).add_reason(step);
  return step_text(view, step);
}

// The place check of row 1 of that shape (and place), run on `state`.
std::optional<Deduction> row_check(const GridView& view, const HeldFacts& state, CheckShape shape, int at) {
  for (const PlaceCheck& check : place_checks(view, state.digits)) {
    if (check.equation != 0 || check.shape != shape) continue;
    if ((shape == CheckShape::kColumn && check.column == at) || (shape == CheckShape::kPlaces && check.places == at) ||
        shape == CheckShape::kWhole) {
      return run_check(view, state.digits, state.carries, check, 20000);
    }
  }
  return std::nullopt;
}

using NamedRule = std::optional<Deduction> (*)(const GridView&, const Domains&);

struct NamedCase {
  const char* name;
  const char* row;
  const char* domains;
  NamedRule rule;
  const char* text;
};

TEST(DeductionRules, EachNamedPatternGivesItsReason) {
  const NamedCase cases[] = {
      {"leading letters", "0ABC+00DE=0FGH", "", leading_letters_rule,
       "A, D and F lead a number, so A \u2260 0, D \u2260 0, F \u2260 0"},
      {"identity", "0ABCx000D=0ABC", "A123456789 C24 D16", identity_rule,
       "Row 1: ABC x D = ABC; ABC times D is ABC again, and x\u00b7y = x means y = 1 or x = 0; ABC leads with a "
       "letter that is not 0, so D = 1"},
      {"length", "0ABC+0DEF=GHJK", "", length_rule,
       "Row 1: ABC + DEF = GHJK; ABC + DEF is below 2000, yet GHJK has 4 digits, so G = 1"},
      {"bounds", "0ABC+0DEF=0GHJ", "A123456789 D123456789 G123456789", bounds_rule,
       "Row 1: ABC + DEF = GHJ; A \u2264 8: with A = 9, ABC + DEF is at least 1000 but GHJ at most 899, so A \u2260 9"},
      {"all different", "000A+000B=000C", "A123456 B123456 C37 D0 E89 F89 G89 H89 J89 K89", all_different_rule,
       "the ten letters take all ten digits, and only C can still be 7, so C = 7"},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GridView view = view_of_row(c.row);
    HeldFacts state{domains_of(c.domains), no_carry_facts()};
    const std::optional<Deduction> deduction = c.rule(view, state.digits);
    ASSERT_TRUE(deduction);
    EXPECT_EQ(rule_name(deduction->rule), std::string(c.name));
    EXPECT_EQ(step_words(view, *deduction, state), c.text);
  }
}

TEST(DeductionRules, BoundsGiveOneRangePerDirection) {
  // G ≤ 4 and G ≥ 2 in one step, each with the digit just beyond it.
  const GridView view = view_of_row("000Gx00AB=0CDE");
  HeldFacts state{domains_of("A9 B8 C1234"), no_carry_facts()};
  const std::optional<Deduction> deduction = bounds_rule(view, state.digits);
  ASSERT_TRUE(deduction);
  ASSERT_NE(deduction->bounds_facts(), nullptr);
  ASSERT_EQ(deduction->bounds_facts()->clauses.size(), 2u);
  EXPECT_EQ(step_words(view, *deduction, state),
            "Row 1: G x AB = CDE; G \u2264 5: with G = 6, G x AB is at least 588 but CDE at most 499; G \u2265 2: "
            "with G = 1, G x AB is at most 98 but CDE at least 200, so G \u2260 0, 1, 6, 7, 8, 9");
}

// A sum's carries are facts: the units settle the carry into the tens, and
// the tens then read as a one-column sum with that carry.
TEST(DeductionRules, ACarryFoundInOneColumnIsUsedInTheNext) {
  const GridView view = view_of_row("00AB+00CD=00EF");
  HeldFacts state{domains_of("A24 B5 C3 D6 E78 F1"), no_carry_facts()};
  const std::optional<Deduction> units = row_check(view, state, CheckShape::kColumn, 0);
  ASSERT_TRUE(units);
  EXPECT_EQ(rule_name(units->rule), std::string("units"));
  EXPECT_EQ(step_words(view, *units, state),
            "Row 1: AB + CD = EF; in the units, B + D ends in F only for 5 + 6 = 11, so a carry of 1 into the tens");
  EXPECT_EQ(state.carries[0][1], 1);
  const std::optional<Deduction> tens = row_check(view, state, CheckShape::kColumn, 1);
  ASSERT_TRUE(tens);
  EXPECT_EQ(tens->letters, (std::vector<int>{letter_index('A'), letter_index('C'), letter_index('E')}));
  EXPECT_EQ(step_words(view, *tens, state),
            "Row 1: AB + CD = EF; in the tens, a carry of 1 into the tens: A + C + 1 = E only for 4 + 3 + 1 = 8, "
            "so A = 4, E = 8");
}

// A sum's columns once their carries are known, in and out: two of them
// put together by taking out a letter they share, or one whose carry out
// bounds its letters; never when each column's own check says as much.
TEST(DeductionRules, ColumnRelationsSayWhatTheColumnsHoldTogether) {
  struct Case {
    const char* row;
    const char* domains;
    int carry_into_tens;
    const char* text;  // "" when the rule has nothing to add
  };
  const Case cases[] = {
      // The units give C + H = 10 and the tens C + J + 1 = H: without H, 2C + J = 9.
      {"00CC+00JH=00HB", "B0 C123456789 H12346789 J123456789", 1,
       "Row 1: CC + JH = HB; the units say C + H = 10 and the tens C + J + 1 = H, so 2C + J = 9 only for "
       "2\u00b71 + 7 = 9, 2\u00b72 + 5 = 9 and 2\u00b74 + 1 = 9, so C \u2260 3, 5, 6, 7, 8, 9, H \u2260 1, 2, 3, "
       "4, 7, J \u2260 2, 3, 4, 6, 8, 9"},
      // A carry out of the units makes their digits add up to 10 at least.
      {"00AB+00CD=00EF", "B123 D789 F0123456789", 1,
       "Row 1: AB + CD = EF; a carry of 1 into the tens, so the units say B + D = F + 10; F \u2264 2, so "
       "F \u2260 3, 4, 5, 6, 7, 8, 9"},
      // Every sum here carries anyway: the units' check shows that itself.
      {"00AB+00CD=00EF", "B5 D67 F12", 1, ""},
      // Nothing is known of the carry: no column is written out.
      {"00CC+00JH=00HB", "B0 C123456789 H12346789 J123456789", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row + std::string(" ") + c.domains);
    const GridView view = view_of_row(c.row);
    HeldFacts state{domains_of(c.domains), no_carry_facts()};
    state.carries[0][1] = static_cast<signed char>(c.carry_into_tens);
    const std::optional<Deduction> deduction = column_relation_rule(view, state.digits, state.carries);
    if (std::string(c.text).empty()) {
      EXPECT_FALSE(deduction) << step_words(view, *deduction, state);
      continue;
    }
    ASSERT_TRUE(deduction);
    EXPECT_EQ(rule_name(deduction->rule), std::string("column relation"));
    EXPECT_EQ(step_words(view, *deduction, state), c.text);
  }
}

TEST(DeductionRules, ChecksShowTheCombinationsThatSurviveOrThePattern) {
  struct Case {
    const char* row;
    const char* domains;
    CheckShape shape;
    int at;
    const char* text;
  };
  const Case cases[] = {
      // A one-digit sum reads as one, with no carry into it.
      {"000A+000D=000E", "A12 D12", CheckShape::kColumn, 0,
       "Row 1: A + D = E; A + D = E only for 1 + 2 = 3 and 2 + 1 = 3, so E = 3"},
      // A one-digit product.
      {"000Ax000B=000C", "A23 B47 C18", CheckShape::kWhole, 0,
       "Row 1: A x B = C; it holds only for 2 x 4 = 8, so A = 2, B = 4, C = 8"},
      // The last two places of a product, with its surviving combinations.
      {"00KAx00HB=KCKA", "K27 A5 H13 B3", CheckShape::kPlaces, 2,
       "Row 1: KA x HB = KCKA; in the last two places KA x HB ends in KA only for 25 x 13 = 325 and 75 x 13 = 975, "
       "so H = 1"},
      // More than three combinations: what goes wrong with each digit ruled out, not the list.
      {"00ABx00CD=0EFG", "", CheckShape::kPlaces, 1,
       "Row 1: AB x CD = EFG; in the units B x D ends in G: B = 0 would give D or G the same digit; a factor 1 "
       "leaves the other factor's digit in the units; D = 0 would give B or G the same digit; G = 5 would give B or "
       "D the same digit; with G = 9, two letters would share a digit, so B \u2260 0, 1, D \u2260 0, 1, "
       "G \u2260 5, 9"},
      // A square's units: the digits no square ends in, and those only K itself could give.
      {"00AKx00BK=0CDE", "E13456789", CheckShape::kPlaces, 1,
       "Row 1: AK x BK = CDE; in the units K x K ends in E: with K = 0 it ends in 0, which E cannot be; K = 1, 5 "
       "or 6 would give E the same digit; no square ends in 3, 7 or 8; E = 5 would give K the same digit, so "
       "E \u2260 3, 5, 7, 8, K \u2260 0, 1, 5, 6"},
      // A factor known to be 5, and a factor whose digits are all even.
      {"00ABx00CD=0EFG", "D5 G012346789", CheckShape::kPlaces, 1,
       "Row 1: AB x CD = EFG; in the units B x D ends in G: B = 0 would give G the same digit; with B = 1, 3, 5, 7 "
       "or 9 it ends in 5, which G cannot be; a product with a factor 5 ends in 0 or 5, so B \u2260 0, 1, 3, 5, 7, "
       "9, G = 0"},
      {"00ABx00CD=0EFG", "B2468 G123456789", CheckShape::kPlaces, 1,
       "Row 1: AB x CD = EFG; in the units B x D ends in G: with D = 0 or 5 it ends in 0, which G cannot be; a "
       "factor 1 leaves the other factor's digit in the units; with D = 6, B and G would share a digit; B is even, "
       "so the product is even, so D \u2260 0, 1, 5, 6, G \u2260 1, 3, 5, 7, 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const GridView view = view_of_row(c.row);
    HeldFacts state{domains_of(c.domains), no_carry_facts()};
    const std::optional<Deduction> deduction = row_check(view, state, c.shape, c.at);
    ASSERT_TRUE(deduction);
    EXPECT_EQ(step_words(view, *deduction, state), c.text);
  }
}

// When a check fails only because a letter outside it holds the digit it
// needs, the step names both facts.
TEST(DeductionRules, ACheckThatFailsNamesTheClash) {
  const GridView view = view_of_row("000A+000B=000C");
  HeldFacts state{domains_of("A2 B3 C45 D5"), no_carry_facts()};
  settle_known_digits(state.digits);
  const std::optional<Deduction> deduction = row_check(view, state, CheckShape::kColumn, 0);
  ASSERT_TRUE(deduction);
  EXPECT_EQ(step_words(view, *deduction, state),
            "Row 1: A + B = C; A + B = C needs C = 5, but D = 5 already: the puzzle has no solution");
}

}  // namespace
}  // namespace lettercross
