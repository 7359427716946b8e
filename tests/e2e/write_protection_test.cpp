// A puzzle file the program may read but not write: the rewrite after the
// layout fails with the error report, and the file keeps its bytes.
//
// Permission bits stop nothing for root, as which CI runs the tests, so the
// program is then run as the unprivileged user "nobody". A read-only mount
// (in a private mount namespace, so nothing outside sees it) is the other
// way a file refuses writing, with its own code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "e2e/expected_output.hpp"
#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

constexpr int kAccessDenied = 75;
constexpr int kWriteProtected = 70;

class WriteProtectedPuzzle : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(puzzle_, example_puzzle());
    // Readable and passable for every user; mkdtemp makes folders private.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms(0755));
  }

  // Runs the program on the example until it ends and checks what every
  // refused rewrite shows: the laid-out rows, then the report.
  void expect_refused_rewrite(const std::vector<std::string>& command, int code) {
    ProgramTerminal terminal(folder_.path());
    terminal.start_at_prompt(command);
    terminal.press("Enter");
    EXPECT_EQ(terminal.wait_for_shell(), 1);
    EXPECT_EQ(mask_location(terminal.screen()),
              whole_screen(rows_until_error("", "somtest.txt", kExampleRows, code)));
    EXPECT_EQ(read_file(puzzle_), example_puzzle()) << "the puzzle file keeps its old content";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      names.push_back(entry.path().filename());
    }
    EXPECT_EQ(names, std::vector<std::string>{"somtest.txt"}) << "nothing is left beside the puzzle file";
    EXPECT_TRUE(terminal.terminal_settings_restored());
    EXPECT_TRUE(terminal.cursor_visible());
  }

  TempFolder folder_;
  std::string puzzle_ = folder_.file("somtest.txt");
};

TEST_F(WriteProtectedPuzzle, ReadOnlyFileIsAccessDenied) {
  std::filesystem::permissions(puzzle_, std::filesystem::perms(0444));
  if (::geteuid() != 0) {
    expect_refused_rewrite({}, kAccessDenied);
    return;
  }
  // The built program may lie in a folder closed to other users.
  TempFolder tools;
  std::filesystem::permissions(tools.path(), std::filesystem::perms(0755));
  const std::string program = tools.file("lettercross");
  std::filesystem::copy_file(LETTERCROSS_BINARY, program);
  std::filesystem::permissions(program, std::filesystem::perms(0755));
  expect_refused_rewrite({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", program},
                         kAccessDenied);
}

TEST_F(WriteProtectedPuzzle, ReadOnlyMountIsWriteProtected) {
  if (::geteuid() != 0 || !try_command({"unshare", "-m", "true"})) {
    GTEST_SKIP() << "needs root and mount namespaces";
  }
  expect_refused_rewrite(
      {"unshare", "-m", "--propagation", "private", "sh", "-c",
       "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && cd \"$1\" && exec \"$2\"", "sh",
       folder_.path(), LETTERCROSS_BINARY},
      kWriteProtected);
}

}  // namespace
}  // namespace lettercross::e2e
