// The rewrite of the puzzle file killed at each of its system calls in turn
// (strace fault injection sends SIGKILL at the Nth call): whatever the
// instant, the file holds its old lines or its new ones whole, a hard link
// to it sees the same, and no other file ever appears beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::string kRewritten =
    " HEAx  BG=DHJE\r\n"
    "  +    x    -    \r\n"
    " JCE-  JF= CJB\r\n"
    "BECA+BKHK=HKFF\r\n";

// Every call that opens, reads, writes, cuts, syncs or closes a file.
constexpr const char* kFileCalls = "openat,fstat,newfstatat,read,pread64,write,pwrite64,ftruncate,fsync,close";

std::size_t entries_in(const std::string& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Runs the program on p.txt in `folder`, with the Nth file call killed;
// returns whether the kill happened (false once N is past the last call).
bool run_killed_at(const TempFolder& folder, const std::string& log, int call) {
  const std::string script = "cd '" + folder.path() + "' && printf 'p.txt\\r' | strace -f -o '" + log +
                             "' -e trace=" + kFileCalls + " -e inject=" + kFileCalls +
                             ":signal=KILL:when=" + std::to_string(call) + " '" + LETTERCROSS_BINARY +
                             "' > /dev/null 2>&1";
  try_command({"sh", "-c", script});
  return read_file(log).find("+++ killed by SIGKILL") != std::string::npos;
}

TEST(RewriteKilled, AtEveryFileCallLeavesTheOldLinesOrTheNewOnesWhole) {
  std::string probe;
  if (!try_command({"strace", "-V"}, &probe)) GTEST_SKIP() << "strace is not installed";
  const std::string old_content = example_puzzle() + "old notes\r\n";
  int kills = 0;
  bool old_seen = false;
  bool new_seen = false;
  for (int call = 1; call < 2000; ++call) {
    TempFolder outer;  // holds the strace log, apart from the puzzle's folder
    TempFolder folder;
    const std::string path = folder.write("p.txt", old_content);
    ASSERT_TRUE(try_command({"ln", path, folder.file("link.txt")}));
    if (!run_killed_at(folder, outer.file("strace.log"), call)) break;
    ++kills;
    const std::string content = read_file(path);
    EXPECT_EQ(read_file(folder.file("link.txt")), content) << "killed at call " << call;
    EXPECT_EQ(entries_in(folder.path()), 2u) << "killed at call " << call;
    if (content == old_content) {
      old_seen = true;
    } else {
      // The new lines may be followed by the old bytes not yet cut off, or
      // by the start of the report appended after the rewrite.
      EXPECT_EQ(content.substr(0, kRewritten.size()), kRewritten) << "killed at call " << call;
      new_seen = true;
    }
  }
  EXPECT_GT(kills, 10);
  EXPECT_TRUE(old_seen);
  EXPECT_TRUE(new_seen);
}

}  // namespace
}  // namespace lettercross::e2e
