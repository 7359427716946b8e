// Puzzles of many seeds, checked from the outside: the typed lines read as
// numbers under the puzzle's solution, the puzzle reader, and the dialogue's
// whole search (not stopped at the second solution).
#include "generate/puzzle_generator.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "puzzle/puzzle_loading.hpp"
#include "solver/solution_survey.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

struct TypedRow {
  std::string left;
  char op = 0;
  std::string right;
  std::string result;
};

TypedRow read_row(const std::string& line) {
  std::istringstream words(line);
  TypedRow row;
  std::string op;
  std::string equals;
  words >> row.left >> op >> row.right >> equals >> row.result;
  EXPECT_EQ(op.size(), 1u) << line;
  EXPECT_EQ(equals, "=") << line;
  row.op = op.empty() ? '?' : op[0];
  return row;
}

// The word's value under the solution; -1 when it is no number a puzzle may
// hold (empty, too long, a leading 0, a character that is no letter).
int word_value(const std::string& word, const DigitTable& solution) {
  if (word.empty() || word.size() > 4) return -1;
  int value = 0;
  for (const char c : word) {
    const int letter = letter_index(c);
    if (letter < 0) return -1;
    value = 10 * value + static_cast<int>(solution.digit[letter]);
  }
  return solution.digit[letter_index(word[0])] == 0 ? -1 : value;
}

// Whether left op right = result holds in whole numbers, with exact quotients
// and no multiplication or division by 1.
bool equation_holds(int left, char op, int right, int result) {
  switch (op) {
    case '+': return left + right == result;
    case '-': return left - right == result;
    case 'x': return left != 1 && right != 1 && left * right == result;
    case ':': return right != 1 && right * result == left;
    default: return false;
  }
}

// Everything a player may count on in a generated puzzle, but its being the
// only solution; the operators it uses are returned.
std::set<char> expect_well_made(const GeneratedPuzzle& puzzle) {
  const PuzzleLines& typed = puzzle.typed;
  const TypedRow rows[3] = {read_row(typed.line[kRow1Line]), read_row(typed.line[kRow2Line]),
                            read_row(typed.line[kRow3Line])};
  int n[9];
  std::set<char> ops;
  std::set<char> letters;
  for (int r = 0; r < 3; ++r) {
    const std::string words[3] = {rows[r].left, rows[r].right, rows[r].result};
    for (int w = 0; w < 3; ++w) {
      n[3 * r + w] = word_value(words[w], puzzle.solution);
      EXPECT_GE(n[3 * r + w], 1) << "'" << words[w] << "' in " << typed.line[kRowLineIndexes[r]];
      letters.insert(words[w].begin(), words[w].end());
    }
    // The first window of a row holds its operator but not its "=".
    EXPECT_GE(rows[r].left.size() + rows[r].right.size(), r == 0 ? 5u : 4u) << typed.line[kRowLineIndexes[r]];
    EXPECT_TRUE(equation_holds(n[3 * r], rows[r].op, n[3 * r + 1], n[3 * r + 2])) << typed.line[kRowLineIndexes[r]];
    ops.insert(rows[r].op);
  }
  const std::string& column_ops = typed.line[kOperatorLine];
  if (column_ops.size() != 9) {
    ADD_FAILURE() << "operator line " << column_ops;
    return ops;
  }
  EXPECT_EQ(column_ops.substr(1, 3) + column_ops.substr(5, 3), "      ") << column_ops;
  for (int c = 0; c < 3; ++c) {
    const char op = column_ops[4 * static_cast<std::size_t>(c)];
    EXPECT_TRUE(equation_holds(n[c], op, n[3 + c], n[6 + c])) << "column " << c + 1 << " " << op;
    ops.insert(op);
  }
  EXPECT_EQ(letters.size(), 10u) << "every letter A-K but I, so every digit";
  return ops;
}

void expect_same_grid(const PuzzleGrid& read, const PuzzleGrid& made) {
  for (int i = 0; i < 9; ++i) EXPECT_EQ(read.number[i].code, made.number[i].code) << "N" << i + 1;
  EXPECT_EQ(read.op, made.op);
  EXPECT_EQ(read.lead.flag, made.lead.flag);
}

TEST(PuzzleGenerator, EveryPuzzleOfManySeedsHasExactlyTheOneSolutionItWasMadeFrom) {
  const TempFolder folder;
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PuzzleGenerator generator(seed, operator_rule(std::nullopt));
    const GeneratedPuzzle puzzle = *generator.next();
    EXPECT_GE(expect_well_made(puzzle).size(), 3u) << "three of the four operators at least";

    const SolutionSurvey survey = survey_solutions(puzzle.grid, 2);
    ASSERT_EQ(survey.count, 1);
    EXPECT_EQ(survey.listed[0].digit, puzzle.solution.digit);

    // The reader, as the dialogue and --check run it, makes the same grid.
    const PuzzleLoad load = load_puzzle(folder.write("puzzle.txt", puzzle_text(puzzle)));
    ASSERT_TRUE(load.puzzle) << load.error;
    expect_same_grid(load.puzzle->grid, puzzle.grid);
  }
}

TEST(PuzzleGenerator, EveryOperatorSetThatAllowsPuzzlesIsUsedExactly) {
  for (const std::string ops : {"+", "-", ":", "+-", "x+", "x-", "x:", "+:", "-:", "x+-", "x+:", "x-:", "+-:",
                                "x+-:", "::++"}) {
    const OperatorRule rule = operator_rule(ops);
    ASSERT_EQ(impossible_rule_reason(rule), "") << ops;
    PuzzleGenerator generator(7, rule);
    for (int i = 0; i < 3; ++i) {
      const GeneratedPuzzle puzzle = *generator.next();
      const std::set<char> used = expect_well_made(puzzle);
      EXPECT_EQ(used, std::set<char>(ops.begin(), ops.end())) << puzzle_text(puzzle);
      EXPECT_EQ(survey_solutions(puzzle.grid, 0).count, 1) << puzzle_text(puzzle);
    }
  }
}

TEST(PuzzleGenerator, MultiplicationAloneIsRefusedUpFront) {
  EXPECT_NE(impossible_rule_reason(operator_rule(std::string("x"))), "");
  EXPECT_NE(impossible_rule_reason(operator_rule(std::string("xxx"))), "");
}

std::string puzzles_text(std::uint64_t seed, const std::optional<std::string>& ops, int count) {
  PuzzleGenerator generator(seed, operator_rule(ops));
  std::string text;
  for (int i = 0; i < count; ++i) text += puzzle_text(*generator.next());
  return text;
}

TEST(PuzzleGenerator, TheSameSeedMakesTheSameBytes) {
  EXPECT_EQ(puzzles_text(42, std::nullopt, 20), puzzles_text(42, std::nullopt, 20));
  EXPECT_NE(puzzles_text(42, std::nullopt, 20), puzzles_text(43, std::nullopt, 20));
  // Pinned, so that every machine and library makes these very bytes: the
  // engine's sequence is fixed, and every draw from it is the program's own.
  EXPECT_EQ(puzzles_text(1, std::nullopt, 2),
            "DJGG - DDBH = CGH\r\nx   +   +\r\nC x JAEK = FDEC\r\nCFFK + HFBB = FHFK\r\n"
            "B x CAGK = BFKF\r\n-   +   -\r\nJ x CECB = HDFK\r\nE + DJCH = DJCK\r\n");
  EXPECT_EQ(puzzles_text(1, std::string("+-:"), 1),
            "CHFJ + FDKG = KHAF\r\n+   :   :\r\nHFH - BG = EK\r\nCFCE : GA = JF\r\n");
}

TEST(PuzzleGenerator, AFilterDropsThePuzzlesItRefuses) {
  int offered = 0;
  PuzzleGenerator generator(3, operator_rule(std::nullopt), [&](const GeneratedPuzzle& puzzle) {
    ++offered;
    return puzzle.typed.line[kRow1Line].find(':') != std::string::npos;
  });
  for (int i = 0; i < 5; ++i) EXPECT_NE(generator.next()->typed.line[kRow1Line].find(':'), std::string::npos);
  EXPECT_GT(offered, 5);
}

// A filter that nothing passes ends the run after a count of refusals, the
// same for every run of the seed, instead of going on for ever.
TEST(PuzzleGenerator, GivesUpAfterRefusingTooManyInARow) {
  int offered = 0;
  PuzzleGenerator generator(
      3, operator_rule(std::nullopt),
      [&](const GeneratedPuzzle&) {
        ++offered;
        return false;
      },
      20);
  EXPECT_FALSE(generator.next().has_value());
  EXPECT_EQ(offered, 20);
}

}  // namespace
}  // namespace lettercross
