// Each rule on a small grid where it draws its conclusion and the easier
// rules before it draw none: row 1 holds the equation, row 3 repeats it, and
// the columns (x - 0 = x) and row 2 (0 + 0 = 0) hold whatever the digits.
#include "explain/deduction_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/explained_puzzle.hpp"
#include "explain/letter_lists.hpp"

namespace lettercross {
namespace {

using RuleFunction = std::optional<Deduction> (*)(const GridView&, const Domains&);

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

struct RuleCase {
  const char* name;
  const char* row;
  const char* domains;
  RuleFunction rule;
  std::vector<RuleFunction> easier;  // rules that find nothing here
  const char* conclusion;            // what the rule rules out, in words
};

const RuleCase kCases[] = {
    {"leading letters", "0ABC+00DE=0FGH", "", leading_letters_rule, {}, "A \u2260 0, D \u2260 0, F \u2260 0"},
    {"units", "00DA+00EB=00CA", "D123456789 E123456789 C123456789", units_rule, {leading_letters_rule},
     "A \u2260 0, B = 0"},
    {"identity", "0ABCx000D=0ABC", "A123456789 C24 D16", identity_rule, {leading_letters_rule, units_rule},
     "D = 1"},
    {"small products", "000Ax000B=000C", "A23 B47 C18", small_products_rule,
     {leading_letters_rule, units_rule, identity_rule}, "A = 2, B = 4, C = 8"},
    {"length", "0ABC+0DEF=GHJK", "A123456789 C123456789 D123456789 F123456789 G123456789", length_rule,
     {leading_letters_rule, units_rule, identity_rule, small_products_rule}, "G = 1"},
    {"carries", "00AB+00CD=00EF", "A24 B5 C3 D6 E78 F1", carries_rule,
     {leading_letters_rule, units_rule, identity_rule, small_products_rule, length_rule}, "A = 4, E = 8"},
    {"bounds", "0ABC+0DEF=0GHJ", "A123456789 C123456789 D123456789 F123456789 G123456789", bounds_rule,
     {leading_letters_rule, units_rule, identity_rule, small_products_rule, length_rule, carries_rule},
     "A \u2260 9, D \u2260 9, G \u2260 1"},
    {"all different", "000A+000B=000C", "A123456 B123456 C37 D0 E89 F89 G89 H89 J89 K89", all_different_rule,
     {leading_letters_rule, units_rule, identity_rule, small_products_rule, length_rule, carries_rule, bounds_rule},
     "C = 7"},
};

TEST(DeductionRules, EachDrawsItsConclusionWhereTheEasierRulesDrawNone) {
  for (const RuleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const GridView view = view_of_row(c.row);
    const Domains before = domains_of(c.domains);
    for (const RuleFunction easier : c.easier) {
      const std::optional<Deduction> early = easier(view, before);
      EXPECT_FALSE(early) << rule_name(early->rule) << ": " << early->reason;
    }
    const std::optional<Deduction> deduction = c.rule(view, before);
    ASSERT_TRUE(deduction);
    EXPECT_EQ(changes_text(before, deduction->after), c.conclusion);
    EXPECT_EQ(rule_name(deduction->rule), std::string(c.name));
  }
}

TEST(DeductionRules, EquationRulesNameTheRowTheyRead) {
  const GridView view = view_of_row("00DA+00EB=00CA");
  const std::optional<Deduction> deduction = units_rule(view, open_domains());
  ASSERT_TRUE(deduction);
  EXPECT_EQ(view.equation[deduction->equation].label, "Row 1: DA + EB = CA");
  EXPECT_EQ(deduction->reason, "in the units A + B ends in A");
}

TEST(DeductionRules, ColumnsReadTopToBottomWithTheOperatorLine) {
  const auto example = testing::example_puzzle();
  const GridView view = view_grid(example.grid, example.lines);
  EXPECT_EQ(view.equation[0].label, "Row 1: HEA x BG = DHJE");
  EXPECT_EQ(view.equation[3].label, "Column 1: HEA + JCE = BECA");
  EXPECT_EQ(view.equation[4].label, "Column 2: BG x JF = BKHK");
  EXPECT_EQ(view.equation[5].label, "Column 3: DHJE - CJB = HKFF");
}

TEST(DeductionRules, ADivisionIsReadAsTheProductItStandsFor) {
  // 8 : 2 = 4 read as 2 x 4 = 8, with only the units open.
  const GridView view = view_of_row("000A:000B=000C");
  const std::optional<Deduction> deduction = small_products_rule(view, domains_of("A8 B2 C347"));
  ASSERT_TRUE(deduction);
  EXPECT_EQ(changes_text(domains_of("A8 B2 C347"), deduction->after), "C = 4");
}

TEST(DeductionRules, AnEquationNoDigitsCanSatisfyLeavesALetterWithoutDigits) {
  const GridView view = view_of_row("00AB+00CD=00EF");
  const std::optional<Deduction> deduction = carries_rule(view, domains_of("A2 B5 C3 D6 E7 F1"));
  ASSERT_TRUE(deduction);
  for (const int letter : {0, 1, 2, 3, 4, 5}) EXPECT_EQ(deduction->after[letter], 0) << kLetters[letter];
}

TEST(DeductionRules, ADigitNoLetterCanTakeIsAContradiction) {
  const GridView view = view_of_row("000A+000B=000C");
  const std::optional<Deduction> deduction =
      all_different_rule(view, domains_of("A012345 B012345 C012345 D012345 E012345 F012345 G012345 H89 J89 K89"));
  ASSERT_TRUE(deduction);
  EXPECT_EQ(deduction->reason, "the ten letters take all ten digits, yet no letter can be 6");
}

TEST(DeductionRules, RulesThatFindNothingNewSayNothing) {
  const GridView view = view_of_row("000A+000B=000C");
  const Domains solved = domains_of("A1 B2 C3 D0 E4 F5 G6 H7 J8 K9");
  for (const RuleFunction rule : {leading_letters_rule, units_rule, identity_rule, small_products_rule, length_rule,
                                  carries_rule, bounds_rule, all_different_rule}) {
    EXPECT_FALSE(rule(view, solved));
  }
}

}  // namespace
}  // namespace lettercross
