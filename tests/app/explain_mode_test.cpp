// --explain on real files in a temporary folder: the text and JSON forms, the
// hint, the exit statuses, and a file that is never written.
#include "app/explain_mode.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/command_line.hpp"
#include "explain/clash_words.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// Checks explain_puzzle_file by running it on puzzle files and comparing its status, its output
// text and its error text with expected values. Most tests go through the fixture's explain(),
// which writes the puzzle to p.txt in the fixture's folder, makes the call and returns all three
// results together. Tests that need another argument or a missing file make the call themselves.
// Expected deductions follow one example puzzle, whose solution is A5 B1 C7 D3 E0 F9 G6 H2 J8 K4.
// Statuses seen here are 0 for an explanation or hint, 1 for several solutions or a contradiction,
// and 3 for a file that cannot be used.
const char* const kTwoSolutionPuzzle = "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n";

struct ExplainRun {
  // Starts at -1, which no test expects, so a status that was never set cannot pass for a real
  // one.
  int status = -1;
  std::string out;
  std::string err;
};

class ExplainModeTest : public ::testing::Test {
 protected:
  // Takes the options by value because it overwrites the mode and the file list; the caller's copy
  // can be changed and used again. A second call in one test writes p.txt anew in the same folder.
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
  // rfind with position 0 matches only at the very start, so this pins the first two steps and
  // rules out any text before them.
  EXPECT_EQ(run.out.rfind("1. H, B, D, J and C lead a number, so B \u2260 0, C \u2260 0, D \u2260 0, H \u2260 0, J \u2260 0\n"
                          "   Known: none. Ruled out: B 0, C 0, D 0, H 0, J 0.\n"
                          "2. Column 1: HEA + JCE = BECA; HEA + JCE is below 2000, yet BECA has 4 digits, so B = 1\n"
                          "   Known: B1. Ruled out: none.\n",
                          0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("3. Column 1: HEA + JCE = BECA; in the units, A + E ends in A, so A \u2260 0, E = 0 and no "
                         "carry into the tens\n"
                         "   Known: B1 E0. Ruled out: A 0.\n"),
            std::string::npos)
      << run.out;
  const std::string ending =
      "13. every letter is known: A5 B1 C7 D3 E0 F9 G6 H2 J8 K4\nDifficulty: easy, 14 steps.\n";
  EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
  // Explaining never rewrites the file, unlike the dialogue.
  EXPECT_EQ(read_file(folder.file("p.txt")), kExamplePuzzle);
}

// Without UTF-8 the signs are written in ASCII.
TEST_F(ExplainModeTest, AsciiTextWritesTheSignsInAscii) {
  // Calls the function directly because explain() does not pass the fourth argument, which asks
  // for ASCII here.
  Options options;
  options.mode = "explain";
  options.files = {folder.write("p.txt", kExamplePuzzle)};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(explain_puzzle_file(options, out, err, true), 0);
  EXPECT_NE(out.str().find("so B != 0, C != 0, D != 0, H != 0, J != 0\n"), std::string::npos) << out.str();
  // The unsigned type matters: where char is signed, a UTF-8 byte such as 0xE2 would be negative
  // and pass the comparison.
  for (const unsigned char ch : out.str()) ASSERT_LT(ch, 0x80) << out.str();
}

// With --all, every step of the walk.
TEST_F(ExplainModeTest, JsonIsOneObjectWithTheStepsAndTheDifficulty) {
  Options options;
  options.json = true;
  options.all_steps = true;
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 0);
  const nlohmann::json result = nlohmann::json::parse(run.out);
  const nlohmann::json& steps = result.at("steps");
  // Stops the test before steps[3] is read, since operator[] on a const JSON array does not check
  // its bounds.
  ASSERT_GE(steps.size(), 4u);
  EXPECT_TRUE(steps[0]["equation"].is_null());
  EXPECT_EQ(steps[0]["rule"], "leading letters");
  EXPECT_EQ(steps[1]["equation"], "Column 1: HEA + JCE = BECA");
  EXPECT_EQ(steps[1]["rule"], "length");
  EXPECT_EQ(steps[1]["fixed"], nlohmann::json({{"B", 1}}));
  EXPECT_EQ(steps[1]["letters"], nlohmann::json::array({"B"}));
  EXPECT_EQ(steps[1]["trial"], 0);
  // B = 1 makes the thousands of row 3 give H = 1 + 1 or 1 + 1 + 1, so 2 or 3, and 4 to 9 fall.
  // The default text leaves this step out: its step 3 is already the units of column 1.
  EXPECT_EQ(steps[2]["excluded"]["H"], nlohmann::json::array({4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(steps[2]["letters"], nlohmann::json::array({"B", "H"}));
  // Steps are counted from 1 here, so 1 and 2 are the entries at indices 0 and 1.
  EXPECT_EQ(steps[2]["uses"], nlohmann::json::array({1, 2}));
  // The carry of 0 at place 1 is the text form's "no carry into the tens".
  EXPECT_EQ(steps[3]["carries"], nlohmann::json::parse(R"([{"equation":"Column 1","place":1,"carry":0}])"));
  const nlohmann::json solution = nlohmann::json::parse(R"({"A":5,"B":1,"C":7,"D":3,"E":0,"F":9,"G":6,"H":2,"J":8,"K":4})");
  EXPECT_EQ(steps.back()["fixed"], solution);
  EXPECT_EQ(steps.back()["rule"], "solution");
  EXPECT_EQ(result.at("difficulty"),
            nlohmann::json::parse(R"({"level":"easy","steps":14,"case_splits":[],"most_undecided":2})"));
}

TEST_F(ExplainModeTest, SeveralSolutionsEndWithStatusOne) {
  const ExplainRun run = explain(kTwoSolutionPuzzle, Options{});
  EXPECT_EQ(run.status, 1);
  // Both solutions share A0 B9 C1 F5 H6 K4; the rest is D2 E8 G7 J3 or D3 E7 G8 J2. With the
  // first, FE + F = HJ reads 58 + 5 = 63, with the second 57 + 5 = 62.
  EXPECT_NE(run.out.find("the puzzle has several solutions; open letters: D (2, 3)"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Difficulty"), std::string::npos);
}

TEST_F(ExplainModeTest, AHintMovesOnFromWhatTheSolverHolds) {
  Options options;
  options.hint = true;
  // One entry per letter in the order A B C D E F G H J K, with no I; -1 means not known. Here
  // only B = 1 is given.
  options.known = std::array<int, kLetterCount>{-1, 1, -1, -1, -1, -1, -1, -1, -1, -1};
  options.ruled_out = std::array<std::uint16_t, kLetterCount>{};
  // Bit d of a mask rules out digit d, so the value 1 rules out 0. B needs no mask because its
  // digit is known. The solver thus stands where step 2 of the full explanation ends.
  for (const char leader : {'C', 'D', 'H', 'J'}) (*options.ruled_out)[letter_index(leader)] = 1;
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Row 3: BECA + BKHK = HKFF; in the thousands, B + B + (0 or 1) = H only for 1 + 1 = 2 and 1 + 1 + 1 = 3, "
            "so H \u2260 4, 5, 6, 7, 8, 9\n"
            "Known: B1. Ruled out: H 4 5 6 7 8 9.\n");
  // With those digits ruled out too, the next hint is another.
  (*options.ruled_out)[letter_index('H')] = 0b1111110001;
  const ExplainRun next = explain(kExamplePuzzle, options);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.out.rfind("Column 1: HEA + JCE = BECA; in the units, A + E ends in A", 0), 0u) << next.out;
  // The carries a hint rests on are its reasons, not hints of their own: the
  // thousands of row 3 settle H once the hundreds say there is no carry.
  options.known = std::array<int, kLetterCount>{-1, 1, -1, -1, 0, 9, -1, -1, -1, -1};
  const ExplainRun carried = explain(kExamplePuzzle, options);
  EXPECT_EQ(carried.out,
            "Row 3: BECA + BKHK = HKFF; in the thousands, no carry into the thousands: B + B = H only for 1 + 1 = 2, "
            "so H = 2\n"
            "because Row 3: BECA + BKHK = HKFF; in the hundreds, E + K + (0 or 1) ends in K, so no carry into the "
            "hundreds and no carry into the thousands\n"
            "Known: B1 E0 F9 H2. Ruled out: none.\n");
}

TEST_F(ExplainModeTest, KnownDigitsWithoutAHintExplainTheRest) {
  Options options;
  options.known = std::array<int, kLetterCount>{5, 1, -1, -1, 0, -1, -1, -1, -1, -1};
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 0);
  // B is already given as 1, so the length step that would fix it must not be told again.
  EXPECT_EQ(run.out.find("HEA + JCE is below 2000"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("every letter is known: A5 B1 C7 D3 E0 F9 G6 H2 J8 K4"), std::string::npos) << run.out;
}

TEST_F(ExplainModeTest, AWrongKnownDigitIsAContradictionWithStatusOne) {
  Options options;
  options.hint = true;
  options.json = true;
  // A = 4 is wrong, as the solution has A = 5.
  options.known = std::array<int, kLetterCount>{4, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  const ExplainRun run = explain(kExamplePuzzle, options);
  EXPECT_EQ(run.status, 1);
  const nlohmann::json result = nlohmann::json::parse(run.out);
  ASSERT_EQ(result.at("steps").size(), 1u);
  EXPECT_EQ(result["steps"][0]["rule"], "contradiction");
  EXPECT_EQ(result["steps"][0]["text"].get<std::string>().rfind("A = 4 cannot hold: with it, ", 0), 0u);
  // at() throws on a missing key, so the difficulty must be present and null, not left out.
  EXPECT_TRUE(result.at("difficulty").is_null());
}

// The hint for a wrong digit typed with --known says the digit and the
// equation that fails, and nothing that follows from the digit.
TEST_F(ExplainModeTest, AWrongKnownDigitTellsNoDigitNotTyped) {
  struct Case {
    const char* known;
    const char* ruled_out;
    const char* claim;
  };
  // Each case has one wrong digit, and the claim must name that one: in the second, A = 5 and E =
  // 0 are right and G should be 6; in the third, B = 1 is right and K should be 4.
  const Case cases[] = {
      {"F=3", "", "F = 3 cannot hold"},
      {"A=5,E=0,G=7", "", "G = 7 cannot hold"},
      {"B=1,K=3", "H=0", "K = 3 cannot hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.known);
    std::vector<std::string> arguments = {"lettercross", "--explain", "--hint", "--known", c.known};
    if (*c.ruled_out != '\0') arguments.insert(arguments.end(), {"--ruled-out", c.ruled_out});
    arguments.push_back("p.txt");
    // Filled only after the last argument is added, because growing the vector could move the
    // strings and leave these pointers dangling. The closing null is not counted in the size
    // passed on.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const CommandLine line = parse_command_line(static_cast<int>(arguments.size()), argv.data());
    ASSERT_EQ(line.action, CommandLine::Action::kRun) << line.error;
    const ExplainRun run = explain(kExamplePuzzle, line.options);
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    // Drops the final line end checked above, and passes everything typed, known and ruled out, as
    // the digits the text may mention.
    EXPECT_TRUE(testing::refutes_without_telling(run.out.substr(0, run.out.size() - 1), c.claim,
                                                 std::string(c.known) + c.ruled_out));
  }
}

TEST_F(ExplainModeTest, AFileThatCannotBeReadOrCheckedIsReportedOnStderr) {
  Options options;
  // The path is named but nothing is written there, so explain(), which creates its file, cannot
  // be used. Only the start of the message is compared.
  options.files = {folder.file("missing.txt")};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(explain_puzzle_file(options, out, err), 3);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().rfind("lettercross: " + folder.file("missing.txt") + ": ", 0), 0u) << err.str();

  // The third row of the grid is missing, so the file can be read but is no complete puzzle.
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
