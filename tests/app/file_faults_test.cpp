// File faults met for real: permission bits as an unprivileged user, a full
// file system, a file size limit. Each runs the whole program in a child
// process, which may drop root or mount a file system of its own.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.hpp"
#include "support/example_puzzle.hpp"
#include "support/child_process.hpp"
#include "support/fixed_clock.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {


struct Ending {
  int status;
  std::string last_row;
};

// Runs the program on `path`; the key script ends at the first screen that
// waits for a key.
Ending run_on(const std::string& path) {
  MemoryTerminal terminal;
  FixedClock clock({0.0f});
  terminal.type(path + "\r");
  const int status = run_program(terminal, clock);
  std::string last_row;
  for (int row = 1; row <= terminal.rows(); ++row) {
    if (!terminal.row_text(row).empty()) last_row = terminal.row_text(row);
  }
  return {status, last_row};
}

std::string expect_ending(const Ending& ending, int status, const std::string& last_row) {
  if (ending.status != status || ending.last_row != last_row) {
    return "ended with status " + std::to_string(ending.status) + " and [" + ending.last_row +
           "], not " + std::to_string(status) + " and [" + last_row + "]";
  }
  return "";
}

class FileFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user or mount";
    ::chmod(folder.path().c_str(), 0755);
  }
  TempFolder folder;
};

TEST_F(FileFaults, AReadOnlyFileIsCode75AndKeepsItsBytes) {
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(run_in_child([&] {
              if (!become_nobody()) return std::string("cannot become nobody");
              return expect_ending(run_on(path), 1, "Error 75 at pgm-ctr: 20");
            }),
            "");
  EXPECT_EQ(read_file(path), kExamplePuzzle);
}

TEST_F(FileFaults, AFileThatMayNotBeReadIsCode75) {
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  ::chmod(path.c_str(), 0);
  EXPECT_EQ(run_in_child([&] {
              if (!become_nobody()) return std::string("cannot become nobody");
              return expect_ending(run_on(path), 1, "Error 75 at pgm-ctr: 10");
            }),
            "");
}

TEST_F(FileFaults, AFolderThatTakesNoNewFileStillLetsTheFileBeRewritten) {
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  ::chmod(path.c_str(), 0666);  // the file may be written, its root-owned folder not
  EXPECT_EQ(run_in_child([&] {
              if (!become_nobody()) return std::string("cannot become nobody");
              return expect_ending(run_on(path), 0, "Type q to finish; type h for help");
            }),
            "");
  EXPECT_EQ(read_file(path).substr(0, std::string(kExampleRewritten).size()), kExampleRewritten);
}

// A shared puzzle in a shared folder (group-writable, sticky as /tmp is),
// rewritten by another member of the group: it stays the owner's file with
// its group and mode, so the group keeps its write access.
TEST_F(FileFaults, AnotherMemberOfTheGroupRewritesASharedFileAsItIs) {
  constexpr uid_t kOwner = 12345;
  constexpr gid_t kGroup = 12345;
  constexpr uid_t kMember = 23456;
  const std::string shared = folder.file("shared");
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  const std::string path = shared + "/p.txt";
  write_file(path, kExamplePuzzle);
  ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
  ::chmod(path.c_str(), 0664);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  EXPECT_EQ(run_in_child([&] {
              const gid_t groups[] = {kGroup};
              if (::setgroups(1, groups) != 0 || ::setresgid(kMember, kMember, kMember) != 0 ||
                  ::setresuid(kMember, kMember, kMember) != 0) {
                return std::string("cannot become another member of the group");
              }
              return expect_ending(run_on(path), 0, "Type q to finish; type h for help");
            }),
            "");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kGroup);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(read_file(path).substr(0, std::string(kExampleRewritten).size()), kExampleRewritten);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 1);
}

// The rewrite goes over the old bytes in place, so on a full disk it fails
// only when the new lines need more room than the old ones had: here a long
// operator line, spread out fivefold, needs a second block of the file.
TEST_F(FileFaults, AFullDiskDuringTheRewriteLeavesThePuzzleWhole) {
  const std::string disk = folder.file("disk");
  std::filesystem::create_directory(disk);
  const std::string puzzle =
      "HEA x BG = DHJE\r\n+ x -" + std::string(900, '+') + "\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\nmy notes\r\n";
  const std::string verdict = run_in_child([&] {
              if (!mount_small_disk(disk, 64)) return std::string("skip: no private tmpfs here");
              const std::string path = disk + "/p.txt";
              std::ofstream(path, std::ios::binary) << puzzle;
              {
                std::ofstream filler(disk + "/filler", std::ios::binary);
                const std::string block(4096, 'f');
                while (filler.write(block.data(), block.size())) {
                }
              }
              const std::string ending = expect_ending(run_on(path), 1, "Error 61 at pgm-ctr: 21");
              if (!ending.empty()) return ending;
              if (read_file(path) != puzzle) return std::string("the puzzle file changed");
              std::size_t entries = 0;
              for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(disk)) ++entries;
              return entries == 2 ? std::string() : std::string("a temporary file was left behind");
            });
  if (verdict.rfind("skip:", 0) == 0) GTEST_SKIP() << verdict;
  EXPECT_EQ(verdict, "");
}

TEST_F(FileFaults, AReportThatDoesNotFitWholeIsTakenBack) {
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  const std::size_t rewritten = std::string(kExampleRewritten).size();
  EXPECT_EQ(run_in_child([&] {
              // A size limit makes the report's writes fall short, as a disk
              // that fills up does.
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit limit{rewritten + 40, rewritten + 40};
              if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("cannot set a size limit");
              return expect_ending(run_on(path), 1, "Error 61 at pgm-ctr: 31");
            }),
            "");
  // No half block: the file ends where the rewrite left it.
  EXPECT_EQ(read_file(path), kExampleRewritten);
}

}  // namespace
}  // namespace lettercross
