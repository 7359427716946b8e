// The author tools at scale, on the built program: a large set streamed in
// little memory, standard input named twice, several jobs writing the bytes
// of one, and --generate --output killed at every system call it makes
// (strace's fault injection sends SIGKILL there): the folder is absent or
// whole every time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

struct ShellRun {
  std::string output;  // standard output and error
  int status = -1;
  long max_resident_kb = 0;
};

// Runs `script` in sh in `folder` with $P the program; the peak resident
// memory is the largest of any process the script waited for.
ShellRun shell(const std::string& folder, const std::string& script) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    // The sanitizers' quarantine would keep freed memory as if in use, and
    // the leak check cannot work under strace.
    ::setenv("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:detect_leaks=0", 1);
    ::execl("/bin/sh", "sh", "-c", ("cd \"$1\" && P=\"$2\" && " + script).c_str(), "sh", folder.c_str(),
            LETTERCROSS_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  ShellRun run;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) run.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.max_resident_kb = usage.ru_maxrss;
  return run;
}

// A set of `blocks` four-line blocks that are no puzzles ("A" lines), the
// hostile input that once made --check hold gigabytes.
std::string hostile_set(std::size_t blocks) {
  std::string text;
  text.reserve(blocks * 9);
  for (std::size_t i = 0; i < blocks; ++i) text += "A\nA\nA\nA\n\n";
  return text;
}

// The peak memory of a check of 200,000 lines is that of a check of ten:
// nothing of the set is kept but the puzzles in flight.
TEST(AuthorScale, ALargeSetIsStreamedInBoundedMemory) {
  TempFolder folder;
  write_file(folder.file("small.txt"), hostile_set(2));
  write_file(folder.file("large.txt"), hostile_set(40000));
  const ShellRun small = shell(folder.path(), "\"$P\" --check -j 1 - < small.txt | tail -1");
  const ShellRun large = shell(folder.path(), "\"$P\" --check -j 1 - < large.txt | tail -1");
  const ShellRun large_two_jobs = shell(folder.path(), "\"$P\" --check -j 2 large.txt | tail -1");
  EXPECT_EQ(large.output,
            "-:40000: error: line 1 is not a row that can be laid out: 'A' (a row reads number, operator, number, = "
            "and number, with 1 to 4 letters in each number)\n");
  EXPECT_EQ(large_two_jobs.output, "large.txt" + large.output.substr(1));
  // A set kept whole, with every verdict until its end, grows with the set.
  EXPECT_LT(large.max_resident_kb - small.max_resident_kb, 8 * 1024)
      << small.max_resident_kb << " kB for 10 lines, " << large.max_resident_kb << " kB for 200,000";
  EXPECT_LT(large_two_jobs.max_resident_kb - small.max_resident_kb, 16 * 1024);
}

TEST(AuthorScale, StandardInputNamedTwiceIsReadOnceInOrder) {
  TempFolder folder;
  run_command({"sh", "-c", "cd '" + folder.path() + "' && '" + LETTERCROSS_BINARY +
                               "' --generate -n 300 --seed 4 --answers > set.txt"});
  std::string files;
  for (int i = 0; i < 12; ++i) {
    write_file(folder.file("p" + std::to_string(i) + ".txt"), example_puzzle());
    files += " p" + std::to_string(i) + ".txt";
  }
  const std::string arguments = " - " + files + " - < set.txt";
  const ShellRun one = shell(folder.path(), "\"$P\" --check --max 0 -j 1" + arguments);
  const ShellRun two = shell(folder.path(), "\"$P\" --check --max 0 -j 2" + arguments);
  EXPECT_EQ(std::count(one.output.begin(), one.output.end(), '\n'), 300 + 12 + 1);
  EXPECT_EQ(two.output, one.output);
  EXPECT_EQ(two.status, 3) << "the second - finds the input read";
  EXPECT_NE(one.output.find("\n-: error: the file holds no puzzle"), std::string::npos) << one.output;
}

TEST(AuthorScale, TwoJobsOnTwoFilesOrOneSetWriteTheBytesOfOne) {
  TempFolder folder;
  run_command({"sh", "-c", "cd '" + folder.path() + "' && P='" + LETTERCROSS_BINARY +
                               "' && \"$P\" --generate -n 150 --seed 8 > a.txt && \"$P\" --generate -n 150 --seed 9 "
                               "--answers > b.txt"});
  for (const std::string files : {"a.txt b.txt", "a.txt", "--json a.txt"}) {
    const ShellRun one = shell(folder.path(), "\"$P\" --check -j 1 " + files + " | sed 's/\"elapsed_ms\":[0-9.e+-]*//'");
    const ShellRun two = shell(folder.path(), "\"$P\" --check -j 2 " + files + " | sed 's/\"elapsed_ms\":[0-9.e+-]*//'");
    EXPECT_GE(std::count(one.output.begin(), one.output.end(), '\n'), 150) << files;
    EXPECT_EQ(two.output, one.output) << files;
  }
}

// Each file the killed runs may leave, with its bytes in the whole folder.
std::map<std::string, std::string> folder_files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename()] = read_file(entry.path());
  }
  return files;
}

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The system calls of a run that touch files or folders.
constexpr const char* kFileCalls =
    "openat,write,close,mkdir,rename,renameat2,link,unlink,rmdir,fsync,flock,getdents64,newfstatat,access,"
    "faccessat,faccessat2";

TEST(AuthorScale, GenerateOutputKilledAtEverySystemCallLeavesTheFolderAbsentOrWhole) {
  std::string probe;
  if (!try_command({"strace", "-V"}, &probe)) GTEST_SKIP() << "strace is not installed";
  const std::string command = "\"$P\" --generate -n 50 --seed 3 --answers -j 1 --output out";
  TempFolder reference;
  ASSERT_EQ(shell(reference.path(), command).status, 0);
  const std::map<std::string, std::string> whole = folder_files(reference.file("out"));
  ASSERT_EQ(whole.size(), 51u);

  // How often the run makes each call.
  TempFolder counted;
  const std::string log = counted.file("strace.log");
  ASSERT_EQ(shell(counted.path(), "strace -f -o '" + log + "' -e trace=" + kFileCalls + " " + command).status, 0);
  std::map<std::string, int> calls;
  std::istringstream lines(read_file(log));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string pid;
    std::string call;
    words >> pid >> call;
    call = call.substr(0, call.find('('));
    if (call.find_first_of("+-<") == std::string::npos && !call.empty()) ++calls[call];
  }
  ASSERT_GT(calls["openat"], 50);

  int kills = 0;
  int absent = 0;
  for (const auto& [call, count] : calls) {
    for (int nth = 1; nth <= count; ++nth) {
      SCOPED_TRACE(call + " #" + std::to_string(nth));
      TempFolder outer;
      TempFolder folder;
      const ShellRun killed =
          shell(folder.path(), "strace -f -o '" + outer.file("log") + "' -e trace=" + call + " -e inject=" + call +
                                   ":signal=KILL:when=" + std::to_string(nth) + " " + command);
      if (killed.status != 128 + 9) {
        ASSERT_EQ(killed.status, 0) << killed.output;
        continue;  // the call came after the last one counted
      }
      ++kills;
      if (std::filesystem::exists(folder.file("out"))) {
        EXPECT_EQ(folder_files(folder.file("out")), whole);
        continue;
      }
      ++absent;
      // The next run removes what the killed one left and makes it whole.
      ASSERT_EQ(shell(folder.path(), command).status, 0);
      EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"out"});
      EXPECT_EQ(folder_files(folder.file("out")), whole);
    }
  }
  EXPECT_GT(kills, 100);
  EXPECT_GT(absent, 100);
}

}  // namespace
}  // namespace lettercross::e2e
