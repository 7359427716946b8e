// The progress of a game killed at each system call of its saves in turn
// (strace fault injection sends SIGKILL at the Nth call): whatever the
// instant, the progress file holds the old progress or the new one whole,
// and nothing is set aside as damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/terminal_session.hpp"

namespace lettercross::e2e {
namespace {

const std::string kPuzzle = "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";

// Every call a save makes on the way from its text to the renamed file.
constexpr const char* kSaveCalls = "mkdir,openat,write,fsync,close,rename,unlink";

// The game plays on a terminal only: script(1) gives it one, and passes the
// keys from a pipe on to it; the keys end with q.
std::string on_a_terminal(const std::string& keys, const std::string& command) {
  return "printf '" + keys + "' | script -qec \"" + command + "\" /dev/null > /dev/null 2>&1";
}

std::string game_command(const TempFolder& folder, const std::string& state_home, const std::string& keys) {
  return "cd '" + folder.path() + "' && " +
         on_a_terminal(keys, "XDG_STATE_HOME='" + state_home + "' '" + LETTERCROSS_BINARY + "' --play p.txt");
}

// The one progress file in the state folder, with its time played left out:
// it depends on how fast the run was.
std::string progress_without_time(const std::string& state_home) {
  std::string found;
  for (const auto& entry : std::filesystem::directory_iterator(state_home + "/lettercross")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".bad"), std::string::npos) << "nothing is ever set aside";
    if (name.size() > 9 && name.compare(name.size() - 9, 9, ".progress") == 0) {
      EXPECT_TRUE(found.empty()) << "one progress file";
      found = read_file(entry.path().string());
    }
  }
  const std::size_t seconds = found.find("\nseconds ");
  if (seconds != std::string::npos) found.erase(seconds + 1, found.find('\n', seconds + 1) - seconds);
  return found;
}

TEST(PlayProgressKilled, AtEverySaveCallLeavesTheOldProgressOrTheNewWhole) {
  std::string probe;
  if (!try_command({"strace", "-V"}, &probe)) GTEST_SKIP() << "strace is not installed";
  if (!try_command({"script", "--version"}, &probe)) GTEST_SKIP() << "script (util-linux) is not installed";
  TempFolder folder;
  write_file(folder.file("p.txt"), kPuzzle);

  // What the old and the new progress look like, from runs left alone.
  TempFolder old_state;
  ASSERT_TRUE(try_command({"sh", "-c", game_command(folder, old_state.path(), "a5q")}));
  const std::string old_progress = progress_without_time(old_state.path());
  TempFolder reference;
  std::filesystem::copy(old_state.path(), reference.path(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(try_command({"sh", "-c", game_command(folder, reference.path(), "b1q")}));
  const std::string new_progress = progress_without_time(reference.path());
  ASSERT_NE(old_progress.find("table 5---------"), std::string::npos) << old_progress;
  ASSERT_NE(new_progress.find("table 51--------"), std::string::npos) << new_progress;

  int kills = 0;
  bool old_seen = false;
  bool new_seen = false;
  for (int call = 1; call < 2000; ++call) {
    TempFolder outer;  // holds the strace log apart from the state folder
    TempFolder state;
    std::filesystem::copy(old_state.path(), state.path(), std::filesystem::copy_options::recursive);
    const std::string log = outer.file("strace.log");
    try_command({"sh", "-c",
                 "cd '" + folder.path() + "' && " +
                     on_a_terminal("b1q", "XDG_STATE_HOME='" + state.path() + "' strace -f -o '" + log +
                                              "' -e trace=" + kSaveCalls + " -e inject=" + kSaveCalls +
                                              ":signal=KILL:when=" + std::to_string(call) + " '" +
                                              LETTERCROSS_BINARY + "' --play p.txt")});
    if (read_file(log).find("+++ killed by SIGKILL") == std::string::npos) break;
    ++kills;
    const std::string progress = progress_without_time(state.path());
    if (progress == old_progress) {
      old_seen = true;
    } else {
      EXPECT_EQ(progress, new_progress) << "killed at call " << call;
      new_seen = true;
    }
  }
  EXPECT_GT(kills, 10);
  EXPECT_TRUE(old_seen);
  EXPECT_TRUE(new_seen);
  EXPECT_EQ(read_file(folder.file("p.txt")), kPuzzle);
}

}  // namespace
}  // namespace lettercross::e2e
