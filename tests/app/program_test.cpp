// The whole program in-process: a key script on the in-memory terminal, a
// real puzzle file in a temporary folder, a fixed clock.
#include "app/program.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/break_request.hpp"
#include "support/fixed_clock.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

const char* const kExamplePuzzle = "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";
const char* const kExampleRewritten = " HEAx  BG=DHJE\r\n  +    x    -    \r\n JCE-  JF= CJB\r\nBECA+BKHK=HKFF\r\n";

// Two solutions, far apart in loop order only in D, E, G and J.
const char* const kTwoSolutionPuzzle = "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n";

const char* const kIntroduction =
    "This progran solves letter puzzles.\n"
    "The solution is not visible directly.\n"
    "If the computer has solved the puzzle you can ask for a specific letter.\n"
    "\n";

struct Outcome {
  int status = -1;
  std::string screen;
  std::string file;
};

class ProgramTest : public ::testing::Test {
 protected:
  void TearDown() override { clear_break_request(); }

  // Types the puzzle's path at the prompt, then `keys`.
  Outcome run(const std::string& puzzle_bytes, const std::string& keys) {
    const std::string path = folder.write("p.txt", puzzle_bytes);
    terminal.type(path + "\r" + keys);
    Outcome result;
    result.status = run_program(terminal, clock);
    result.screen = terminal.screen_text();
    result.file = read_file(path);
    return result;
  }

  std::string prompt_and_echo() const {
    const std::string path = folder.file("p.txt");
    return std::string(kIntroduction) + "filename with extention (.txt)? " + path +
           "\nelaborated file name: " + path + "\n";
  }

  TempFolder folder;
  MemoryTerminal terminal;
  // Start, then every later reading: 125.4 seconds on.
  FixedClock clock{{100.0f, 225.4f}};
};

std::string solution_block(const std::string& path, const std::string& grid, const std::string& digits) {
  return "\r\nThis is the solution\r\n\r\n" + grid +
         "\r\nthe solution by Tembrisk\r\n\r\n a  b  c  d  e  f  g  h  j  k\r\n" + digits +
         " \r\n\r\nelaborated file name: " + path + "\r\nrequired time   2   minutes   5   sec \r\n";
}

std::string no_solution_block(const std::string& path) {
  return "\r\nSORRY NO SOLUTION FOUND\r\n\r\nelaborated file name: " + path +
         "\r\nrequired time   2   minutes   5   sec \r\n";
}

const char* const kExampleGrid =
    " 205x  16=3280\r\n  +    x    -    \r\n 870-  89= 781\r\n______________\r\n\r\n1075+1424=2499\r\n";
const char* const kExampleDigits = " 5  1  7  3  0  9  6  2  8  4";

TEST_F(ProgramTest, ExampleSolvedAndStopped) {
  const Outcome result = run(kExamplePuzzle, "qs");
  EXPECT_EQ(result.status, 0);
  const std::string path = folder.file("p.txt");
  EXPECT_EQ(result.file, kExampleRewritten + solution_block(path, kExampleGrid, kExampleDigits));
  EXPECT_NE(result.screen.find("required time   125   sec\n\nHIT s KEY TO STOP  c IS CONTINUE\n"),
            std::string::npos)
      << result.screen;
  EXPECT_EQ(terminal.row_text(24), "HIT s KEY TO STOP  c IS CONTINUE");
}

TEST_F(ProgramTest, ContinuingAfterTheOnlySolutionRunsTheSearchOut) {
  const Outcome result = run(kExamplePuzzle, "qcx");
  EXPECT_EQ(result.status, 0);
  const std::string path = folder.file("p.txt");
  EXPECT_EQ(result.file, kExampleRewritten + solution_block(path, kExampleGrid, kExampleDigits) +
                             no_solution_block(path));
  // B and C lead numbers, A does not: 10 x 9 x 9 progress lines, the last
  // followed by a summary line, then the end of the search.
  EXPECT_EQ(terminal.row_text(19), " 9  9  8  10  10  10  10  10  10  10");
  EXPECT_EQ(terminal.row_text(20), " 9  9  9  10  10  10  10  10  10  10");
  EXPECT_EQ(terminal.row_text(21), "elaborated file name: " + path + " time:  125  sec  0");
  EXPECT_EQ(terminal.row_text(22), "SORRY NO SOLUTION FOUND");
  EXPECT_EQ(terminal.row_text(23), "");
  EXPECT_EQ(terminal.row_text(24), "Hit key to abort program");
}

TEST_F(ProgramTest, TwoSolutionsAreReportedInLoopOrder) {
  const Outcome result = run(kTwoSolutionPuzzle, "hdq" "c" "qc" "x");
  EXPECT_EQ(result.status, 0);
  const std::string path = folder.file("p.txt");
  const std::string rewritten = "  FE+   F=  HJ\r\n  +    +    +    \r\n  KA+   G=  KG\r\n  BE+  CD= CCA\r\n";
  EXPECT_EQ(result.file,
            rewritten +
                solution_block(path, "  58+   5=  63\r\n  +    +    +    \r\n  40+   7=  47\r\n______________\r\n\r\n  98+  12= 110\r\n",
                               " 0  9  1  2  8  5  7  6  3  4") +
                solution_block(path, "  57+   5=  62\r\n  +    +    +    \r\n  40+   8=  48\r\n______________\r\n\r\n  97+  13= 110\r\n",
                               " 0  9  1  3  7  5  8  6  2  4") +
                no_solution_block(path));
}

TEST_F(ProgramTest, InvalidCharacterScreenAfterTheFileIsRewritten) {
  const Outcome result = run("HEA x BG = DHJ1\r\n+ X -\r\njce-jf=cjb\r\nBECA+BKHK=HKFF\r\n", "x");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.file, " HEAx  BG=DHJ1\r\n  +    x    -    \r\n JCE-  JF= CJB\r\nBECA+BKHK=HKFF\r\n");
  const std::string indent(16, ' ');
  EXPECT_EQ(result.screen, std::string(7, '\n') +
                               "There is at least 1 character in the puzzle which is not valid\n"
                               "\n"
                               "The detected charackter is 1\n"
                               "\n\n" +
                               indent + "0HEAx00BG=DHJ1\n" + indent + "+x-\n" + indent + "0JCE-00JF=0CJB\n" +
                               indent + "BECA+BKHK=HKFF\n");
}

TEST_F(ProgramTest, ARowWithoutLayoutLeavesTheFileAsItWas) {
  const std::string puzzle = "HEA x BG = DHJE\r\n+ x -\r\nJCE - JF CJB\r\nBECA+BKHK=HKFF\r\nnotes\r\n";
  const Outcome result = run(puzzle, "x");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.file, puzzle);
  EXPECT_EQ(terminal.row_text(1), "The puzzle cannot be solved as it stands.");
  EXPECT_EQ(terminal.row_text(3), "Line 3 of the puzzle is not a row that can be laid out:");
  EXPECT_EQ(terminal.row_text(4), "    JCE-JFCJB");
}

TEST_F(ProgramTest, FatalFileErrorsEndWithTheReport) {
  struct Case {
    std::string name;
    std::string report;
  };
  for (const Case& c : {Case{"absent.txt", "Error 53 at pgm-ctr: 10"},
                        Case{"no-folder/p.txt", "Error 76 at pgm-ctr: 10"},
                        Case{"p*.txt", "Error 64 at pgm-ctr: 10"}}) {
    MemoryTerminal fresh;
    const std::string path = folder.file(c.name);
    fresh.type(path + "\r");
    EXPECT_EQ(run_program(fresh, clock), 1) << c.name;
    EXPECT_EQ(fresh.screen_text(), std::string(kIntroduction) + "filename with extention (.txt)? " + path +
                                       "\nelaborated file name: " + path + "\n\n" + c.report + "\n")
        << c.name;
    // The cursor was left after the report and moved on to a fresh row.
    EXPECT_EQ(fresh.cursor_row(), 9);
    EXPECT_EQ(fresh.cursor_column(), 1);
  }
}

TEST_F(ProgramTest, AFileOfThreeLinesIsCode62) {
  const Outcome result = run("HEAxBG=DHJE\r\n+x-\r\nJCE-JF=CJB\r\n", "");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.screen, prompt_and_echo() + "\nError 62 at pgm-ctr: 12\n");
}

TEST_F(ProgramTest, BreakAtThePromptEndsAtOnce) {
  terminal.type("abc");
  terminal.press_break();
  terminal.type("\r");
  EXPECT_EQ(run_program(terminal, clock), 0);
  EXPECT_EQ(terminal.screen_text(), std::string(kIntroduction) + "filename with extention (.txt)? abc\n");
}

// A clock that asks the program to stop at its second reading - the first
// summary line - as Ctrl+C or a termination signal during the search would.
class InterruptingClock : public Clock {
 public:
  explicit InterruptingClock(int signal_number) : signal_number_(signal_number) {}
  float seconds_since_midnight() override {
    if (++readings_ == 2) {
      if (signal_number_ == 0) {
        request_break();
      } else {
        request_termination(signal_number_);
      }
    }
    return 0.0f;
  }

 private:
  int signal_number_;
  int readings_ = 0;
};

TEST_F(ProgramTest, StopRequestsDuringTheSearchEndAtTheNextScreenWrite) {
  for (const int signal_number : {0, 15, 1}) {
    MemoryTerminal fresh;
    InterruptingClock interrupting(signal_number);
    const std::string path = folder.write("p.txt", kExamplePuzzle);
    fresh.type(path + "\r");
    EXPECT_EQ(run_program(fresh, interrupting), signal_number == 0 ? 0 : 128 + signal_number);
    // The tenth progress line, then the summary line cut off before its time.
    EXPECT_EQ(fresh.row_text(23), " 0  2  1  10  10  10  10  10  10  10") << signal_number;
    EXPECT_EQ(fresh.row_text(24), "elaborated file name: " + path + " time:") << signal_number;
    EXPECT_EQ(read_file(path), kExampleRewritten) << "no report was written";
    clear_break_request();
    clear_termination_request();
  }
}

TEST_F(ProgramTest, PromptFieldRulesChooseTheFile) {
  // Leading spaces go, a comma ends the name; Enter alone would mean somtest.txt.
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  terminal.type("   " + path + ",ignored\r");
  EXPECT_EQ(run_program(terminal, clock), 0);  // the script ends at the menu
  EXPECT_EQ(read_file(path).substr(0, 16), " HEAx  BG=DHJE\r\n");
}

// The name given on the command line stands at the prompt as typed, and is
// the file's name exactly, commas and leading spaces included.
TEST_F(ProgramTest, FileArgumentIsTakenAsTyped) {
  const std::string path = folder.write(" odd,name.txt", kExamplePuzzle);
  EXPECT_EQ(run_program(terminal, clock, path), 0);  // no keys: ends at the menu
  EXPECT_EQ(read_file(path).substr(0, 16), " HEAx  BG=DHJE\r\n");
  clear_break_request();
  MemoryTerminal typed;
  typed.type(path + "\r");
  FixedClock typed_clock{{100.0f, 225.4f}};
  write_file(path, kExamplePuzzle);
  EXPECT_EQ(run_program(typed, typed_clock), 1) << "typed, the comma cuts the name";
}

// Anything the program never expects still leaves the screen in order (the
// cursor shown on a fresh row) and reaches the caller, which restores the
// terminal before it reports the message.
TEST_F(ProgramTest, UnexpectedFailuresLeaveTheScreenInOrderAndAreThrownOn) {
  struct FailingTerminal : MemoryTerminal {
    int read_byte(int) override { throw std::runtime_error("keyboard gone"); }
  } failing;
  try {
    run_program(failing, clock);
    ADD_FAILURE() << "the failure was swallowed";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "keyboard gone");
  }
  EXPECT_TRUE(failing.cursor_visible());
  EXPECT_EQ(failing.cursor_column(), 1);
}

}  // namespace
}  // namespace lettercross
