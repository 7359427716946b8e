// The command line in-process: argument vectors to output and exit status,
// before any terminal is touched.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace lettercross {
namespace {

// Feeds argument vectors to the command line inside the test process and compares what comes back.
// The usage error and help tests go through run(), which carries a command line to its end and
// captures the exit status and both output streams. The test of options and operands goes through
// parse(), which stops once the words are read, so the resulting options can be looked at without
// any mode starting. Both helpers take the words without the program name and build the argv that
// a main function would receive.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Takes the words by value, because the program name is inserted in front and argv needs writable
// characters that belong to this call.
Outcome run(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lettercross");
  // The pointers are collected only after the insert above: inserting can move the strings, and
  // pointers taken earlier would dangle.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // As for main, argv ends in a null pointer that argc does not count. The single word --check
  // gives argc 2 and three entries in argv.
  argv.push_back(nullptr);
  std::ostringstream out;
  // A stream of its own for errors lets a test tell a message on the error side from ordinary
  // output.
  std::ostringstream err;
  const int status = run_command_line(static_cast<int>(arguments.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// The strings behind argv are gone once this returns, so the tests rely on the result holding its
// own copies of file names and values.
CommandLine parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lettercross");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return parse_command_line(static_cast<int>(arguments.size()), argv.data());
}

TEST(CommandLine, UsageErrorsSayWhatIsWrongOnOneLineAndExitTwo) {
  // The message is only the part between the program name and the closing hint line; the loop
  // below adds both.
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-z"}, "unknown option '-z'"},
      {{"--check"}, "--check needs at least one puzzle file"},
      {{"a.txt", "b.txt"}, "the dialogue takes one puzzle file at most"},
      {{"--json", "a.txt"}, "--json goes with --check or --explain"},
      {{"--check", "--max"}, "option '--max' needs a value"},
      {{"--check", "--max", "-1", "a.txt"}, "--max takes a whole number of 0 or more, not '-1'"},
      {{"--check", "--max", "3x", "a.txt"}, "--max takes a whole number of 0 or more, not '3x'"},
      {{"--check", "--generate", "a.txt"}, "--check and --generate cannot be combined"},
      {{"--play"}, "--play takes exactly one puzzle file"},
      {{"-p", "a.txt", "b.txt"}, "--play takes exactly one puzzle file"},
      {{"--restart", "a.txt"}, "--restart goes with --play"},
      {{"--play", "--json", "a.txt"}, "--json goes with --check or --explain"},
      {{"--generate", "-n", "0"}, "-n takes a whole number from 1 to 100000, not '0'"},
      {{"--generate", "-n", "100001"}, "-n takes a whole number from 1 to 100000, not '100001'"},
      {{"--generate", "--first", "-1"}, "--first takes a whole number from 0 to 10000000, not '-1'"},
      {{"--generate", "--first", "10000001"}, "--first takes a whole number from 0 to 10000000, not '10000001'"},
      {{"--check", "--first", "5", "a.txt"}, "--first goes with --generate"},
      {{"--generate", "--difficulty", "tricky"}, "--difficulty takes easy, medium, hard or expert, not 'tricky'"},
      {{"--generate", "--ops", ""}, "--ops takes one or more of the operators x + - :, not ''"},
      {{"--generate", "--ops", "+*"}, "--ops takes one or more of the operators x + - :, not '+*'"},
      {{"--generate", "--seed", "-5"}, "--seed takes a whole number from 0 to 18446744073709551615, not '-5'"},
      {{"--generate", "--seed", "18446744073709551616"},
       "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--generate", "a.txt"}, "--generate takes no puzzle file"},
      {{"--explain", "--hint", "--known", "A=5,I=2", "a.txt"}, "--known takes letters with digits like A=5,B=1, not 'I=2'"},
      {{"--explain", "--hint", "--known", "A=5,a=2", "a.txt"}, "--known names A twice"},
      {{"--explain", "--ruled-out", "C=2,,3", "a.txt"}, "--ruled-out takes letters with digits like C=2,3,D=0, not ''"},
      {{"--explain", "--ruled-out", "2,C=3", "a.txt"}, "--ruled-out takes letters with digits like C=2,3,D=0, not '2'"},
      {{"--explain", "--ruled-out", "C=23", "a.txt"}, "--ruled-out takes letters with digits like C=2,3,D=0, not 'C=23'"},
      {{"--check", "--ruled-out", "C=2", "a.txt"}, "--ruled-out goes with --explain"},
      {{"--answers"}, "--answers goes with --generate or --print"},
      {{"--generate", "--append"}, "--append goes with --output"},
      {{"--quiet", "a.txt"}, "--quiet goes with --check"},
      {{"--print"}, "--print needs at least one puzzle file (- for standard input)"},
      {{"--print", "--per-page", "3", "a.txt"}, "--per-page takes 1, 2, 4 or 6, not '3'"},
      {{"--print", "--paper", "a3", "a.txt"}, "--paper takes a4 or letter, not 'a3'"},
      {{"--print", "--format", "png", "a.txt"}, "--format takes pdf or svg, not 'png'"},
      {{"--html", "--per-page", "2", "a.txt"}, "--per-page goes with --print"},
      {{"--check", "--title", "T", "a.txt"}, "--title goes with --print or --html"},
      // Every number is digits only: a blank or a sign before it is refused
      // alike, whichever option takes it.
      {{"--check", "--max", " 1", "a.txt"}, "--max takes a whole number of 0 or more, not ' 1'"},
      {{"--generate", "-n", " 2"}, "-n takes a whole number from 1 to 100000, not ' 2'"},
      {{"--generate", "-n", "+2"}, "-n takes a whole number from 1 to 100000, not '+2'"},
      {{"--generate", "--seed", " 5"}, "--seed takes a whole number from 0 to 18446744073709551615, not ' 5'"},
      // An option value reaches the terminal with no control character in
      // it: C0, DEL and C1 (raw, and as UTF-8: U+009B starts a sequence).
      {{"--check", "--max", "\x1b]0;x\x07\x7f\x9b\xc2\x9b" "31m", "a.txt"},
       "--max takes a whole number of 0 or more, not '?]0;x????31m'"},
      {{"--generate", "--difficulty", "\xc3\xa9\xff"}, "--difficulty takes easy, medium, hard or expert, not '\xc3\xa9\xff'"},
  };
  for (const Case& c : cases) {
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // The whole text is compared, so a second complaint or a missing hint line fails as well.
    EXPECT_EQ(result.err, "lettercross: " + c.message + "\nTry 'lettercross --help' for more information.\n");
  }
}

TEST(CommandLine, HelpAndVersionNeedNothingElse) {
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version macro is joined to its neighbours as adjacent literals, so it must expand to a
  // string literal.
  EXPECT_EQ(version.out, "lettercross " LETTERCROSS_VERSION_FOR_TESTS "\n");
  EXPECT_EQ(run({"-V"}).out, version.out);

  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // The same unknown word alone ends in a usage error with empty output, as the table above shows.
  EXPECT_EQ(run({"-h", "--frobnicate"}).out, help.out) << "help comes before any other word";
  // Every option has its line, and the exit statuses and the manual are named.
  for (const char* text : {"--check", "--json", "--max N", "--explain", "--hint", "--known A=5,B=1", "--ruled-out C=2,3",
                           "--generate",
                           "-n, --count N", "--first N", "--seed S", "--difficulty LEVEL", "--ops OPS", "-o, --output PATH",
                           "--append", "-q, --quiet", "--answers", "--print", "--html", "--per-page N", "--paper SIZE", "--title TEXT",
                           "--format FORMAT", "--explained", "--force", "--help", "--version", "Exit status:", "  3  ", "man lettercross"}) {
    // A plain substring search, so wording and layout may change as long as these pieces stay. The
    // blanks around the 3 keep it from matching the digit in C=2,3.
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

TEST(CommandLine, OptionsAndOperandsInAnyOrder) {
  // The word after --max is its value and not a file, while --json takes none, so b.txt is still
  // an operand. Files keep the order in which they were given.
  const CommandLine after = parse({"a.txt", "--max", "2", "-c", "--json", "b.txt"});
  // An assertion, since the options mean nothing after a failed parse; the error text is printed
  // to show why.
  ASSERT_EQ(after.action, CommandLine::Action::kRun) << after.error;
  EXPECT_EQ(after.options.mode, "check");
  EXPECT_TRUE(after.options.json);
  EXPECT_EQ(after.options.max_solutions, 2);
  EXPECT_EQ(after.options.files, (std::vector<std::string>{"a.txt", "b.txt"}));

  // "--" ends the options: a puzzle file may be called "--check".
  const CommandLine dashes = parse({"--", "--check"});
  ASSERT_EQ(dashes.action, CommandLine::Action::kRun) << dashes.error;
  // An empty mode means that no mode option was given.
  EXPECT_EQ(dashes.options.mode, "");
  EXPECT_EQ(dashes.options.files, std::vector<std::string>{"--check"});

  const CommandLine none = parse({});
  EXPECT_EQ(none.action, CommandLine::Action::kRun);
  EXPECT_EQ(none.options.mode, "");
  EXPECT_TRUE(none.options.files.empty());

  const CommandLine known = parse({"-e", "--hint", "--known", "a=5,K=0", "p.txt"});
  ASSERT_EQ(known.action, CommandLine::Action::kRun) << known.error;
  // Checked before the dereferences below, which need a value to be present.
  ASSERT_TRUE(known.options.known.has_value());
  EXPECT_EQ((*known.options.known)[0], 5);
  // Slots follow the puzzle letters A to K without I, so K is slot 9. A letter that was not named
  // holds -1, which keeps it apart from the digit 0 given here.
  EXPECT_EQ((*known.options.known)[9], 0);
  EXPECT_EQ((*known.options.known)[1], -1);

  // Bare digits add to the letter before them; --known needs no --hint.
  const CommandLine ruled_out = parse({"-e", "--known", "A=5", "--ruled-out", "C=2,3,d=0", "p.txt"});
  ASSERT_EQ(ruled_out.action, CommandLine::Action::kRun) << ruled_out.error;
  ASSERT_TRUE(ruled_out.options.ruled_out.has_value());
  // Each letter has a bit mask in which bit d stands for digit d: 2 and 3 set bits 2 and 3, and
  // D=0 sets bit 0.
  EXPECT_EQ((*ruled_out.options.ruled_out)[2], 0b1100);
  EXPECT_EQ((*ruled_out.options.ruled_out)[3], 0b1);
  // A=5 from --known leaves the mask of A empty; the two options are kept apart.
  EXPECT_EQ((*ruled_out.options.ruled_out)[0], 0);

  const CommandLine generate =
      parse({"-g", "-n", "20", "--seed", "18446744073709551615", "--ops", "+-", "-o", "out", "--answers", "--first",
             "10000000"});
  ASSERT_EQ(generate.action, CommandLine::Action::kRun) << generate.error;
  EXPECT_EQ(generate.options.count, 20);
  // The largest value --first accepts; the table above refuses the next one.
  EXPECT_EQ(generate.options.first, 10000000);
  // The top of the unsigned 64-bit range, which a signed type on the way would not hold.
  EXPECT_EQ(generate.options.seed, 18446744073709551615ull);
  EXPECT_EQ(generate.options.ops, "+-");
  EXPECT_EQ(generate.options.output_dir, "out");
  EXPECT_TRUE(generate.options.answers);

  // Each flag sets only its own option.
  const CommandLine append = parse({"-g", "-o", "out", "--append"});
  ASSERT_EQ(append.action, CommandLine::Action::kRun) << append.error;
  EXPECT_TRUE(append.options.append);
  EXPECT_FALSE(append.options.all_steps);

  // Level names are case-blind, as every other name; the level is kept in
  // the form the rest of the program knows.
  for (const std::string level : {"Hard", "HARD", "hard", "hArD"}) {
    const CommandLine levelled = parse({"-g", "--difficulty", level});
    ASSERT_EQ(levelled.action, CommandLine::Action::kRun) << levelled.error;
    EXPECT_EQ(levelled.options.difficulty, "hard");
  }
  const CommandLine quiet = parse({"-c", "-q", "a.txt"});
  ASSERT_EQ(quiet.action, CommandLine::Action::kRun) << quiet.error;
  EXPECT_TRUE(quiet.options.quiet);
}

}  // namespace
}  // namespace lettercross
