/*
 * Checks how laid-out puzzle lines are taken apart into lead letters, operators and letter codes.
 * The lines come from the example puzzle or are written out in the test, each number padded with
 * zeros to four places. Leads are checked both as the table written to a terminal held in memory
 * and as flags indexed by letter code.
 */
#include "puzzle/grid_extraction.hpp"

#include <gtest/gtest.h>

#include "support/example_puzzle.hpp"
#include "puzzle/layout_screens.hpp"
#include "support/memory_terminal.hpp"

namespace lettercross {
namespace {

// The codes run on without a gap where the letters skip I, so J is 8 and K is 9.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7, J = 8, K = 9;
constexpr LetterCode Z = kPaddingZero;

TEST(ExtractLeadLetters, TheTableShowsEachLeadAndEachLeadIsFlaggedOnce) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  const LeadLetters leads = extract_lead_letters(example_laid_out_lines());
  write_lead_table(screen, leads);
  const LeadFlags flags = lead_flags(leads);
  EXPECT_EQ(terminal.screen_text(),
            " 1            H\n"
            " 2            B\n"
            " 3            D\n"
            " 4            J\n"
            " 5            J\n"
            " 6            C\n"
            " 7            B\n"
            " 8            B\n"
            " 9            H\n");
  // The leads H B D J J C B B H set places 1, 2, 3, 7 and 8; a letter that leads several numbers
  // still gives 1.
  const LeadFlags expected{{0, 1, 1, 1, 0, 0, 0, 1, 1, 0}};
  EXPECT_EQ(flags.flag, expected.flag);
}

TEST(ExtractLeadLetters, ANumberWithoutLettersHasNoLead) {
  MemoryTerminal terminal;
  Screen screen(terminal);
  // The first number is all padding and so has no lead; in 0G0H the lead is G, and the zero after
  // it does not make H another.
  const PuzzleLines lines{{"0000+000A=000A", "+++", "000B+000C=000D", "000E+000F=0G0H"}};
  const LeadLetters leads = extract_lead_letters(lines);
  write_lead_table(screen, leads);
  const LeadFlags flags = lead_flags(leads);
  EXPECT_EQ(leads[0], "");
  EXPECT_EQ(terminal.row_text(1), " 1");
  EXPECT_EQ(terminal.row_text(9), " 9            G");
  EXPECT_EQ(flags.flag[H], 0);
  EXPECT_EQ(flags.flag[G], 1);
}

TEST(ExtractOperators, RowOperatorsThenColumnOperators) {
  const auto ops = extract_operators(example_laid_out_lines());
  const std::array<OpCode, 6> expected = {OpCode::kMultiply, OpCode::kSubtract, OpCode::kAdd,
                                          OpCode::kAdd,      OpCode::kMultiply, OpCode::kSubtract};
  EXPECT_EQ(ops, expected);

  // Only the first three characters of a longer operator line count; a
  // missing or unknown one is no operator.
  const PuzzleLines odd{{"000A:000B=000C", "=:-+", "000A=000B=000C", "000A+000B=000C"}};
  // Row operators come first: ':' divides, while '=' in the second row's operator place is none.
  // From "=:-+" the columns take none, divide and subtract, and the '+' is left over.
  const std::array<OpCode, 6> odd_expected = {OpCode::kDivide, OpCode::kNone,   OpCode::kAdd,
                                              OpCode::kNone,   OpCode::kDivide, OpCode::kSubtract};
  EXPECT_EQ(extract_operators(odd), odd_expected);
  const PuzzleLines short_line{{"000A:000B=000C", "x", "000A=000B=000C", "000A+000B=000C"}};
  EXPECT_EQ(extract_operators(short_line)[4], OpCode::kNone);
}

TEST(ExtractNumbers, LetterCodesThousandsFirst) {
  const auto numbers = extract_numbers(example_laid_out_lines());
  // Numbers are taken row by row, and padding keeps its own code: 0HEA gives Z, H, E, A.
  const std::array<std::array<LetterCode, 4>, 9> expected = {{
      {Z, H, E, A}, {Z, Z, B, G}, {D, H, J, E},
      {Z, J, C, E}, {Z, Z, J, F}, {Z, C, J, B},
      {B, E, C, A}, {B, K, H, K}, {H, K, F, F},
  }};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(numbers[n].code, expected[n]) << "N" << n + 1;
}

TEST(LetterCode, UnknownCharactersRepeatThePreviousCode) {
  // Each call leaves its result here for the next, so the order of these checks matters: 'I' gives
  // 9 because K came just before it.
  LetterCode previous = 0;
  EXPECT_EQ(letter_code('?', previous), A);  // nothing before: 0
  EXPECT_EQ(letter_code('K', previous), K);
  EXPECT_EQ(letter_code('I', previous), K);
  EXPECT_EQ(letter_code('0', previous), Z);
  EXPECT_EQ(letter_code('\0', previous), Z);
  EXPECT_EQ(letter_code('J', previous), J);
  EXPECT_EQ(letter_code('x', previous), J);
}

}  // namespace
}  // namespace lettercross
