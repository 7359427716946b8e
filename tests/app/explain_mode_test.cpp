// --explain on real files in a temporary folder: the text and JSON forms, the
// hint, the exit statuses, and a file that is never written.
#include "app/explain_mode.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

const char* const kTwoSolutionPuzzle = "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n";

struct ExplainRun {
  int status = -1;
  std::string out;
  std::string err;
};

class ExplainModeTest : public ::testing::Test {
 protected:
  ExplainRun explain(const std::string& puzzle, Options options) {
    options.mode = "explain";
    options.files = {folder.write("p.txt", puzzle)};
    std::ostringstream out;
    std::ostringstream err;
    ExplainRun run;
    run.status = explain_puzzle_file(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  TempFolder folder;
};

TEST_F(ExplainModeTest, TextNumbersTheStepsAndEndsWithTheSolutionAndDifficulty) {
  const ExplainRun run = explain(kExamplePuzzle, Options{});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("1. H, B, D, J and C lead a number, so B \u2260 0, C \u2260 0, D \u2260 0, H \u2260 0, J \u2260 0\n"
                          "   Known: none. Ruled out: B 0, C 0, D 0, H 0, J 0.\n",
                          0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("5. Column 1: HEA + JCE = BECA; in the units A + E ends in A, so E = 0\n"
                         "   Known: E0. Ruled out: none.\n"),
            std::string::npos);
  const std::string ending =
      "20. every letter is known: A5 B1 C7 D3 E0 F9 G6 H2 J8 K4\nDifficulty: medium, 19 steps.\n";
  EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
  // Explaining never rewrites the file, unlike the dialogue.
  EXPECT_EQ(read_file(folder.file("p.txt")), kExamplePuzzle);
}

TEST_F(ExplainModeTest, JsonIsAListOfStepObjects) {
  Options options;
  options.json = true;
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 0);
  const nlohmann::json steps = nlohmann::json::parse(run.out);
  ASSERT_TRUE(steps.is_array());
  ASSERT_EQ(steps.size(), 20u);
  EXPECT_TRUE(steps[0]["equation"].is_null());
  EXPECT_EQ(steps[0]["rule"], "leading letters");
  EXPECT_EQ(steps[0]["excluded"]["H"], nlohmann::json::array({0}));
  EXPECT_EQ(steps[4]["equation"], "Column 1: HEA + JCE = BECA");
  EXPECT_EQ(steps[4]["rule"], "units");
  EXPECT_EQ(steps[4]["fixed"], nlohmann::json({{"E", 0}}));
  EXPECT_EQ(steps[4]["trial"], 0);
  const nlohmann::json solution = {{"A", 5}, {"B", 1}, {"C", 7}, {"D", 3}, {"E", 0},
                                   {"F", 9}, {"G", 6}, {"H", 2}, {"J", 8}, {"K", 4}};
  EXPECT_EQ(steps.back()["fixed"], solution);
  EXPECT_EQ(steps.back()["rule"], "solution");
}

TEST_F(ExplainModeTest, SeveralSolutionsEndWithStatusOne) {
  const ExplainRun run = explain(kTwoSolutionPuzzle, Options{});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("the puzzle has several solutions; open letters: D (2, 3)"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Difficulty"), std::string::npos);
}

TEST_F(ExplainModeTest, AHintShowsOnlyTheNextStep) {
  Options options;
  options.hint = true;
  options.known = std::array<int, kLetterCount>{5, 1, -1, -1, 0, -1, -1, -1, -1, -1};
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Row 1: HEA x BG = DHJE; in the units A x G ends in E, so G \u2260 3, 7, 9\n"
            "Known: A5 B1 E0. Ruled out: G 3 7 9.\n");
}

TEST_F(ExplainModeTest, AWrongKnownDigitIsAContradictionWithStatusOne) {
  Options options;
  options.hint = true;
  options.json = true;
  options.known = std::array<int, kLetterCount>{4, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 1);
  const nlohmann::json steps = nlohmann::json::parse(run.out);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]["rule"], "contradiction");
  EXPECT_EQ(steps[0]["text"].get<std::string>().rfind("A = 4 cannot hold: with it, ", 0), 0u);
}

TEST_F(ExplainModeTest, AFileThatCannotBeReadOrCheckedIsReportedOnStderr) {
  Options options;
  options.files = {folder.file("missing.txt")};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(explain_puzzle_file(options, out, err), 3);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().rfind("lettercross: " + folder.file("missing.txt") + ": ", 0), 0u) << err.str();

  const ExplainRun bad = explain("HEA x BG = DHJE\r\n+ x -\r\nJCE - JF = CJB\r\n", Options{});
  EXPECT_EQ(bad.status, 3);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err, "");
}

// A warning goes beside the explanation, which stays as it is.
TEST_F(ExplainModeTest, WarningsGoToStderr) {
  const ExplainRun plain = explain(kExamplePuzzle, Options{});
  const ExplainRun warned = explain("HEA x BG = DHJE\r\n+ x - +\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n", Options{});
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.out, plain.out);
  EXPECT_EQ(warned.err, "lettercross: " + folder.file("p.txt") +
                            ": warning: line 2, column 7: '+' is operator 4 of a grid with 3 columns; the dialogue "
                            "ignores it\n");
}

}  // namespace
}  // namespace lettercross
