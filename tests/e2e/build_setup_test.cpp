// What `make run` and `make test` install: the program needs only CMake and
// a C++17 compiler, the test tools come with `make test` alone, and a
// machine without apt that has the tools installs nothing and goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::string kSourceRoot = std::string(LETTERCROSS_EXAMPLES) + "/..";

TEST(BuildSetup, RunAndInstallAskForTheBuildToolsOnly) {
  for (const char* target : {"run", "install"}) {
    const std::string steps = run_command({"make", "-n", "-C", kSourceRoot, target});
    EXPECT_NE(steps.find("tools/install-deps build"), std::string::npos) << target << ":\n" << steps;
    EXPECT_EQ(steps.find("tools/install-deps test"), std::string::npos) << target << ":\n" << steps;
    EXPECT_EQ(steps.find("tools/install-deps\n"), std::string::npos) << target << ":\n" << steps;
  }
  const std::string test_steps = run_command({"make", "-n", "-C", kSourceRoot, "test"});
  EXPECT_NE(test_steps.find("tools/install-deps test"), std::string::npos) << test_steps;
}

// A PATH that holds the tools but neither dpkg nor apt-get nor sudo.
TEST(BuildSetup, WithoutAptAndWithTheToolsNothingIsInstalled) {
  TempFolder bin;
  for (const char* tool : {"bash", "cmake", "make", "c++", "tmux", "strace", "setpriv", "unshare", "id", "qpdf",
                           "pdftotext", "pdftoppm", "xmllint", "chromium", "node", "npm"}) {
    std::string where;
    if (!try_command({"sh", "-c", std::string("command -v ") + tool}, &where)) {
      GTEST_SKIP() << tool << " is not installed here";
    }
    where.erase(where.find_last_not_of('\n') + 1);
    ASSERT_EQ(::symlink(where.c_str(), bin.file(tool).c_str()), 0) << tool;
  }
  for (const char* set : {"build", "test"}) {
    std::string output;
    EXPECT_TRUE(try_command({"env", "PATH=" + bin.path(), kSourceRoot + "/tools/install-deps", set}, &output))
        << set << ": " << output;
    EXPECT_EQ(output, "") << set;
  }
}

}  // namespace
}  // namespace lettercross::e2e
