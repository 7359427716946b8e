// --generate as a run sees it: what goes to the output stream, the error
// stream and the folder, for good options and for those it refuses.
#include "app/generate_mode.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <sstream>

#include "app/exit_status.hpp"
#include "explain/puzzle_rating.hpp"
#include "files/memory_file_system.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

struct RunOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

Options generate_options(long count, std::optional<std::uint64_t> seed) {
  Options options;
  options.mode = "generate";
  options.count = count;
  options.seed = seed;
  return options;
}

RunOutcome run(const Options& options) {
  std::ostringstream out;
  std::ostringstream err;
  RunOutcome result;
  result.status = generate_puzzles(options, {out, err, false, false});
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The output split at its CR LF line ends; the last piece is empty when the
// output ends with a line end.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4": every letter in order, each digit once.
bool is_answer_line(const std::string& line) {
  if (line.size() != 29) return false;
  std::string digits;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const std::string item = line.substr(3 * static_cast<std::size_t>(letter), 3);
    if (item[0] != kLetters[letter] || item[1] < '0' || item[1] > '9') return false;
    if (letter < kLetterCount - 1 && item[2] != ' ') return false;
    digits += item[1];
  }
  std::sort(digits.begin(), digits.end());
  return digits == "0123456789";
}

// Each block of lines is a puzzle the reader takes (and its answer line when
// `answers`), with an empty line between blocks and a line end after the
// last line.
void expect_puzzle_blocks(const std::string& out, std::size_t count, bool answers) {
  const std::vector<std::string> lines = crlf_lines(out);
  const std::size_t block = answers ? 5 : 4;
  ASSERT_EQ(lines.size(), count * (block + 1)) << out;
  const TempFolder temp;
  for (std::size_t p = 0; p < count; ++p) {
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(p * (block + 1));
    std::string puzzle;
    for (auto line = first; line != first + 4; ++line) puzzle += *line + "\r\n";
    const PuzzleLoad load = load_puzzle(temp.write("puzzle.txt", puzzle));
    EXPECT_TRUE(load.puzzle) << puzzle << load.error;
    if (answers) {
      EXPECT_TRUE(is_answer_line(first[4])) << first[4];
    }
    EXPECT_EQ(first[static_cast<std::ptrdiff_t>(block)], "") << "an empty line after each puzzle but the last";
  }
}

TEST(GenerateMode, PuzzlesOnTheOutputWithABlankLineBetweenAndTheirAnswers) {
  Options options = generate_options(3, 5);
  const RunOutcome plain = run(options);
  EXPECT_EQ(plain.status, kExitSuccess);
  EXPECT_EQ(plain.err, "") << "a given seed is not repeated";
  expect_puzzle_blocks(plain.out, 3, false);

  options.answers = true;
  const RunOutcome answered = run(options);
  expect_puzzle_blocks(answered.out, 3, true);
  // The same puzzles, each followed by its answer.
  std::vector<std::string> without_answers = crlf_lines(answered.out);
  for (const std::ptrdiff_t answer : {16, 10, 4}) without_answers.erase(without_answers.begin() + answer);
  EXPECT_EQ(without_answers, crlf_lines(plain.out));
}

TEST(GenerateMode, WithoutASeedOneIsDrawnAndNamedSoTheRunCanBeMadeAgain) {
  const RunOutcome drawn = run(generate_options(2, std::nullopt));
  const std::string lead = "lettercross: seed ";
  ASSERT_EQ(drawn.err.substr(0, lead.size()), lead);
  const std::string seed = drawn.err.substr(lead.size(), drawn.err.find(' ', lead.size()) - lead.size());
  EXPECT_EQ(drawn.err, lead + seed + " (--seed " + seed + " makes these puzzles again)\n");
  const RunOutcome again = run(generate_options(2, std::stoull(seed)));
  EXPECT_EQ(again.out, drawn.out);
}

// Each puzzle has its own random stream, so the threads that make them and
// the order they finish in change no byte of the output.
TEST(GenerateMode, AnyNumberOfJobsWritesTheSameBytes) {
  Options options = generate_options(30, 77);
  options.answers = true;
  options.jobs = 1;
  const RunOutcome one = run(options);
  ASSERT_EQ(one.status, kExitSuccess) << one.err;
  expect_puzzle_blocks(one.out, 30, true);
  for (const long jobs : {2L, 3L}) {
    options.jobs = jobs;
    EXPECT_EQ(run(options).out, one.out) << jobs << " jobs";
  }
}

TEST(GenerateMode, OneFilePerPuzzleInANewFolderWithTheAnswersBeside) {
  const TempFolder temp;
  const std::string folder = temp.file("made/puzzles");
  Options options = generate_options(3, 9);
  options.output_dir = folder;
  options.answers = true;
  const RunOutcome made = run(options);
  ASSERT_EQ(made.status, kExitSuccess) << made.err;
  EXPECT_EQ(made.out, "");
  EXPECT_EQ(made.err, "lettercross: wrote 3 puzzles to " + folder +
                          " (puzzle-001.txt to puzzle-003.txt, answers in answers.lst)\n");
  EXPECT_EQ(folder_entries(temp.file("made")), std::vector<std::string>{"puzzles"}) << "no temporary is left";
  EXPECT_EQ(folder_entries(folder),
            (std::vector<std::string>{"answers.lst", "puzzle-001.txt", "puzzle-002.txt", "puzzle-003.txt"}));

  // The files hold what the output stream gets for the same seed, and each
  // answer line names its puzzle's file.
  const std::vector<std::string> answers = crlf_lines(read_file(folder + "/answers.lst"));
  ASSERT_EQ(answers.size(), 4u);
  std::string as_stream;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string name = "puzzle-00" + std::to_string(i + 1) + ".txt";
    ASSERT_EQ(answers[i].substr(0, name.size() + 2), name + ": ");
    if (i > 0) as_stream += "\r\n";
    as_stream += read_file(folder + "/" + name) + answers[i].substr(name.size() + 2) + "\r\n";
  }
  Options to_stream = generate_options(3, 9);
  to_stream.answers = true;
  EXPECT_EQ(as_stream, run(to_stream).out);
  for (const std::string name : {"puzzle-001.txt", "puzzle-002.txt", "puzzle-003.txt"}) {
    const PuzzleLoad load = load_puzzle(folder + "/" + name);
    EXPECT_TRUE(load.puzzle) << name << ": " << load.error;
  }
}

TEST(GenerateMode, FileNamesGrowWithTheCountSoTheyStillSort) {
  const std::vector<std::string> few = output_file_names(12, true);
  EXPECT_EQ(few.front(), "puzzle-001.txt");
  EXPECT_EQ(few[11], "puzzle-012.txt");
  EXPECT_EQ(few.back(), "answers.lst");
  const std::vector<std::string> many = output_file_names(1000, false);
  EXPECT_EQ(many.size(), 1000u);
  EXPECT_EQ(many.front(), "puzzle-0001.txt");
  EXPECT_EQ(many.back(), "puzzle-1000.txt");
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

// --first: the parts of a run, written one after the other, are the bytes
// of the whole run, answers included; files are numbered as in the whole.
TEST(GenerateMode, PartsStartedWithFirstAddUpToTheWholeRun) {
  Options whole = generate_options(40, 21);
  whole.answers = true;
  Options head = whole;
  head.count = 25;
  Options tail = whole;
  tail.first = 25;
  tail.count = 15;
  tail.jobs = 2;
  const RunOutcome head_run = run(head);
  const RunOutcome tail_run = run(tail);
  EXPECT_EQ(tail_run.status, kExitSuccess) << tail_run.err;
  EXPECT_EQ(head_run.out + tail_run.out, run(whole).out);
  EXPECT_EQ(tail_run.out.substr(0, 2), "\r\n") << "the empty line before puzzle 26, as in the whole";

  const std::vector<std::string> names = output_file_names(15, true, 25);
  EXPECT_EQ(names.front(), "puzzle-026.txt");
  EXPECT_EQ(names[14], "puzzle-040.txt");
  EXPECT_EQ(output_file_names(10, false, 995).back(), "puzzle-1005.txt");
}

// A narrow rule whose grids run out stops and says how many there are.
TEST(GenerateMode, ARunWhoseOperatorsRunOutOfGridsSaysHowManyExist) {
  Options options = generate_options(100000, 4);
  options.ops = ":";
  const RunOutcome outcome = run(options);
  EXPECT_EQ(outcome.status, kExitFailure);
  EXPECT_NE(outcome.err.find("the sets drawn for these operators give only "), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find(" different grids with one solution; stopped after "), std::string::npos) << outcome.err;
}

// -: has more sets than ":" alone, some held in reserve that have no grid
// at all; its run makes every grid with one solution once and stops with
// the count of them, which is as many puzzles as it wrote.
TEST(GenerateMode, ARunOfDifferencesAndQuotientsStopsWhereItsGridsRunOut) {
  Options options = generate_options(100000, 3);
  options.ops = "-:";
  const RunOutcome outcome = run(options);
  EXPECT_EQ(outcome.status, kExitFailure);
  const std::string said = "the sets drawn for these operators give only ";
  const std::size_t at = outcome.err.find(said);
  ASSERT_NE(at, std::string::npos) << outcome.err;
  const long grids = std::stol(outcome.err.substr(at + said.size()));
  EXPECT_GT(grids, 10000);
  EXPECT_LT(grids, 100000);
  EXPECT_NE(outcome.err.find(" different grids with one solution; stopped after " + std::to_string(grids) + " puzzles"),
            std::string::npos)
      << outcome.err;
  std::size_t puzzles = 0;
  for (std::size_t blank = 0; (blank = outcome.out.find("\r\n\r\n", blank)) != std::string::npos; blank += 4) ++puzzles;
  EXPECT_EQ(static_cast<long>(puzzles) + 1, grids);
}

TEST(GenerateMode, NeverOverwritesAndThenWritesNothing) {
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "answers.lst is there" : "puzzle-002.txt is there");
    const TempFolder temp;
    const std::string existing = temp.write(answers ? "answers.lst" : "puzzle-002.txt", "mine\r\n");
    Options options = generate_options(3, 1);
    options.output_dir = temp.path();
    options.answers = answers;
    const RunOutcome refused = run(options);
    EXPECT_EQ(refused.status, kExitUsage);
    EXPECT_EQ(refused.err, "lettercross: " + existing +
                               " exists already; nothing was written (--append adds new puzzles after those in the "
                               "folder)\n");
    EXPECT_EQ(folder_entries(temp.path()).size(), 1u);
    EXPECT_EQ(read_file(existing), "mine\r\n");
  }
}

// The forms of a folder name that mkdir -p takes, Tab completion's trailing
// slash first.
TEST(GenerateMode, AFolderNameIsTakenAsMkdirTakesIt) {
  for (const std::string form : {"new/", "new/.", "made//new", "made/new/", "./made/./new//"}) {
    SCOPED_TRACE(form);
    const TempFolder temp;
    Options options = generate_options(1, 3);
    options.output_dir = temp.path() + "/" + form;
    const RunOutcome made = run(options);
    EXPECT_EQ(made.status, kExitSuccess) << made.err;
    const std::string folder = temp.path() + (form.find("made") != std::string::npos ? "/made/new" : "/new");
    EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"puzzle-001.txt"});
  }
}

TEST(GenerateMode, AFolderThatCannotBeMadeIsRefusedWithNothingWritten) {
  const TempFolder temp;
  const std::string file = temp.write("plain.txt", "");
  Options options = generate_options(2, 1);
  options.output_dir = file + "/puzzles";
  const RunOutcome refused = run(options);
  EXPECT_EQ(refused.status, kExitFailure);
  EXPECT_EQ(refused.err,
            "lettercross: cannot write puzzles to " + file + "/puzzles: Not a directory; nothing was written\n");
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(folder_entries(temp.path()), std::vector<std::string>{"plain.txt"});
}

TEST(GenerateMode, EveryPuzzleOfADifficultyIsRatedSo) {
  for (const std::string level : {"medium"}) {
    const TempFolder temp;
    Options options = generate_options(2, 4);
    options.difficulty = level;
    options.output_dir = temp.path();
    ASSERT_EQ(run(options).status, kExitSuccess) << level;
    for (const std::string name : {"puzzle-001.txt", "puzzle-002.txt"}) {
      const PuzzleLoad load = load_puzzle(temp.file(name));
      ASSERT_TRUE(load.puzzle) << load.error;
      const std::optional<DifficultyFeatures> rating = rate_puzzle(load.puzzle->grid);
      ASSERT_TRUE(rating) << name;
      EXPECT_EQ(difficulty_name(rating->level), level) << read_file(temp.file(name));
    }
  }
}

// Real faults: a folder the user may not write to, a disk that fills up
// halfway through the files. Both need root, to drop it or to mount.
class GenerateModeFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user or mount";
    ::chmod(temp_.path().c_str(), 0755);
  }
  TempFolder temp_;
};

TEST_F(GenerateModeFaults, AFolderTheUserMayNotWriteToIsRefusedUpFront) {
  EXPECT_EQ(run_in_child([&] {
              if (!become_nobody()) return std::string("cannot become nobody");
              Options options = generate_options(2, 1);
              options.output_dir = temp_.path();
              const RunOutcome refused = run(options);
              const std::string expected = "lettercross: cannot write puzzles to " + temp_.path() +
                                           ": Permission denied; nothing was written\n";
              if (refused.status == kExitFailure && refused.err == expected) return std::string();
              return "status " + std::to_string(refused.status) + ", " + refused.err;
            }),
            "");
  EXPECT_TRUE(folder_entries(temp_.path()).empty());
}

TEST_F(GenerateModeFaults, ADiskThatFillsUpTakesBackEveryFileAndTheFolderMade) {
  const std::string disk = temp_.file("disk");
  std::filesystem::create_directory(disk);
  const std::string verdict = run_in_child([&] {
    // Each file takes a page of the 64 KB: the seventeenth finds no room.
    if (!mount_small_disk(disk, 64)) return std::string("skip: no private tmpfs here");
    Options options = generate_options(40, 1);
    options.output_dir = disk + "/puzzles";
    const RunOutcome refused = run(options);
    const std::string expected_start = "lettercross: cannot write " + disk + "/puzzles/puzzle-0";
    if (refused.status != kExitFailure || refused.err.rfind(expected_start, 0) != 0 ||
        refused.err.find(": No space left on device; nothing was written\n") == std::string::npos) {
      return "status " + std::to_string(refused.status) + ", " + refused.err;
    }
    return folder_entries(disk).empty() ? std::string() : std::string("files or the folder were left behind");
  });
  if (verdict.rfind("skip:", 0) == 0) GTEST_SKIP() << verdict;
  EXPECT_EQ(verdict, "");
}

TEST(GenerateMode, OptionsNoRunCanFollowAreRefusedBeforeAnything) {
  Options only_products = generate_options(1, std::nullopt);
  only_products.ops = "x";
  const RunOutcome products = run(only_products);
  EXPECT_EQ(products.status, kExitUsage);
  EXPECT_EQ(products.out, "");
  EXPECT_EQ(products.err,
            "lettercross: --ops x: no puzzle has multiplications alone: the numbers outgrow four digits\n");
}

// --append numbers on after the puzzles already there and adds the new
// answers to answers.lst; the bytes are those of one run of all.
TEST(GenerateMode, AppendNumbersOnAndAddsTheAnswers) {
  const TempFolder temp;
  Options options = generate_options(2, 21);
  options.output_dir = temp.path();
  options.answers = true;
  ASSERT_EQ(run(options).status, kExitSuccess);
  const std::string first_answers = read_file(temp.file("answers.lst"));
  options.append = true;
  options.seed = 22;
  options.count = 3;
  const RunOutcome appended = run(options);
  ASSERT_EQ(appended.status, kExitSuccess) << appended.err;
  EXPECT_EQ(appended.err, "lettercross: wrote 3 puzzles to " + temp.path() +
                              " (puzzle-003.txt to puzzle-005.txt, answers added to answers.lst)\n");
  EXPECT_EQ(folder_entries(temp.path()),
            (std::vector<std::string>{"answers.lst", "puzzle-001.txt", "puzzle-002.txt", "puzzle-003.txt",
                                      "puzzle-004.txt", "puzzle-005.txt"}));
  const std::string answers = read_file(temp.file("answers.lst"));
  ASSERT_EQ(answers.substr(0, first_answers.size()), first_answers) << "the old lines stay as they were";
  EXPECT_EQ(crlf_lines(answers.substr(first_answers.size()))[0].substr(0, 16), "puzzle-003.txt: ");
  // Without --append the same folder is refused, as before.
  options.append = false;
  EXPECT_EQ(run(options).status, kExitUsage);
  // Into a folder that does not exist --append makes it, numbered from 1.
  options.append = true;
  options.output_dir = temp.file("fresh");
  ASSERT_EQ(run(options).status, kExitSuccess);
  EXPECT_TRUE(std::filesystem::exists(temp.file("fresh/puzzle-001.txt")));
}

TEST(GenerateMode, AppendKeepsTheWidthOfTheNumbersThereAndWidensPastIt) {
  // The numbers go on as they stand; one that needs more places takes them.
  EXPECT_EQ(numbered_file_names(998, 3, 3),
            (std::vector<std::string>{"puzzle-998.txt", "puzzle-999.txt", "puzzle-1000.txt"}));
  const TempFolder temp;
  temp.write("puzzle-0007.txt", "mine\r\n");
  temp.write("puzzle-12.txt.bak", "mine\r\n");
  Options options = generate_options(1, 3);
  options.output_dir = temp.path();
  options.append = true;
  ASSERT_EQ(run(options).status, kExitSuccess);
  EXPECT_TRUE(std::filesystem::exists(temp.file("puzzle-0008.txt")));
}

// A run killed while writing leaves a hidden temporary folder beside its
// target, and never the target itself; the next run removes it.
TEST(GenerateMode, ATemporaryFolderLeftByAKilledRunIsRemovedByTheNext) {
  const TempFolder temp;
  const std::string leftover = temp.file(".puzzles.lettercross-99999999");
  std::filesystem::create_directory(leftover);
  write_file(leftover + "/puzzle-001.txt", "half");
  std::filesystem::create_directory(temp.file("kept"));
  const std::string inside = temp.file("kept/.lettercross-99999998");
  std::filesystem::create_directory(inside);
  write_file(inside + "/puzzle-001.txt", "half");
  Options options = generate_options(2, 3);
  options.output_dir = temp.file("puzzles");
  ASSERT_EQ(run(options).status, kExitSuccess);
  options.output_dir = temp.file("kept");
  ASSERT_EQ(run(options).status, kExitSuccess);
  EXPECT_EQ(folder_entries(temp.path()), (std::vector<std::string>{"kept", "puzzles"}));
  EXPECT_EQ(folder_entries(temp.file("kept")), (std::vector<std::string>{"puzzle-001.txt", "puzzle-002.txt"}));
}

// The folder's mechanics on the in-memory disk: whatever call fails, the
// run leaves the disk as it found it (save the folders above the target,
// which it made and takes back too).
TEST(FolderOutput, AnyFailingCallLeavesTheDiskAsItWas) {
  struct FaultCase {
    const char* name;
    const char* call;
    int error;
    int nth;
    bool existing;  // into a folder that is there already
  };
  const std::vector<FaultCase> table = {
      {"temporary_not_made", "mkdir", EACCES, 1, false},
      {"no_lock", "open", EMFILE, 1, false},
      {"second_file_full", "write", ENOSPC, 2, false},
      {"close_fails", "close", EIO, 1, false},
      {"answers_full", "write", ENOSPC, 4, false},
      {"rename_fails", "rename_no_replace", EXDEV, 1, false},
      {"existing_denied", "mkdir", EACCES, 1, true},
      {"existing_full", "write", ENOSPC, 3, true},
      {"existing_second_move", "rename_no_replace", EEXIST, 2, true},
      {"existing_answers_move", "rename", EIO, 1, true},
  };
  for (const FaultCase& c : table) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.add_folder("/home");
    if (c.existing) files.add_file("/home/out/answers.lst", "puzzle-001.txt: old\r\n");
    if (c.existing) files.add_file("/home/out/puzzle-001.txt", "old");
    const std::vector<std::string> before = files.paths();
    MemoryFileSystem::Fault fault;
    fault.call = c.call;
    fault.error = c.error;
    fault.nth = c.nth;
    files.add_fault(fault);
    bool failed = false;
    {
      FolderOutput output(files, c.existing ? "/home/out" : "/home/made/out");
      std::string message;
      failed = output.prepare(3, 0, true, true, message) != FolderOutput::Refusal::kNone;
      for (std::size_t i = 0; i < 3 && !failed; ++i) failed = output.write_puzzle(i, "puzzle") != 0;
      if (!failed) failed = !output.write_answers("new\r\n").empty();
      if (!failed) failed = !output.commit().empty();
    }
    EXPECT_TRUE(failed) << "the fault was met";
    EXPECT_EQ(files.paths(), before);
    if (c.existing) {
      EXPECT_EQ(files.file("/home/out/answers.lst"), "puzzle-001.txt: old\r\n");
    }
    EXPECT_EQ(files.open_descriptors(), 0u);
  }
}

TEST(FolderOutput, SignalsAndShortWritesStillWriteEveryFileWhole) {
  MemoryFileSystem files;
  MemoryFileSystem::Fault signal;
  signal.call = "write";
  signal.error = EINTR;
  signal.times = 3;
  files.add_fault(signal);
  MemoryFileSystem::Fault short_write;
  short_write.call = "write";
  short_write.nth = 5;
  short_write.times = 100;
  short_write.most_bytes = 2;
  files.add_fault(short_write);
  FolderOutput output(files, "/out");
  std::string message;
  ASSERT_EQ(output.prepare(2, 0, true, false, message), FolderOutput::Refusal::kNone) << message;
  EXPECT_EQ(output.write_puzzle(0, "first puzzle"), 0);
  EXPECT_EQ(output.write_puzzle(1, "second puzzle"), 0);
  EXPECT_EQ(output.write_answers("answers\r\n"), "");
  EXPECT_EQ(output.commit(), "");
  EXPECT_EQ(files.paths(), (std::vector<std::string>{"/out", "/out/answers.lst", "/out/puzzle-001.txt",
                                                     "/out/puzzle-002.txt"}));
  EXPECT_EQ(files.file("/out/puzzle-002.txt"), "second puzzle");
  EXPECT_EQ(files.file("/out/answers.lst"), "answers\r\n");
}

}  // namespace
}  // namespace lettercross
