// Replays every input a fuzzer once failed on, kept in
// fuzz/regressions/<fuzzer>/, through the harness that fuzzer runs, so that
// the ordinary test run keeps each fault from coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../fuzz/command_line_harness.hpp"
#include "../fuzz/key_input_harness.hpp"
#include "../fuzz/puzzle_input_harness.hpp"
#include "../fuzz/screen_harness.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

namespace fs = std::filesystem;

using Harness = void (*)(std::string_view);

// Keys must equal the folder names under fuzz/regressions exactly, so a new fuzzer's folder needs
// an entry here before its inputs can be replayed.
const std::map<std::string, Harness> kHarnesses = {
    {"puzzle_input_fuzzer", &puzzle_input_fuzz::check_puzzle_input},
    {"key_input_fuzzer", &key_input_fuzz::check_key_input},
    {"screen_fuzzer", &screen_fuzz::check_screen_steps},
    {"command_line_fuzzer", &command_line_fuzz::check_command_line},
};

// Directory iteration has no specified order; sorting makes replays and their failure messages
// come in the same order everywhere.
std::vector<fs::path> sorted_entries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(FuzzRegressions, EveryKeptInputPassesItsFuzzersChecks) {
  const fs::path regressions = fs::path(LETTERCROSS_TEST_DATA) / ".." / "fuzz" / "regressions";
  // Stops here if the folder is missing, since iterating over it would throw instead of naming the
  // path.
  ASSERT_TRUE(fs::is_directory(regressions)) << regressions;
  for (const fs::path& folder : sorted_entries(regressions)) {
    const auto harness = kHarnesses.find(folder.filename().string());
    // Looked up before the folder is listed, so a stray file beside the folders is also reported
    // here, and the remaining folders still run.
    if (harness == kHarnesses.end()) {
      ADD_FAILURE() << "no harness for the inputs kept in " << folder;
      continue;
    }
    for (const fs::path& input : sorted_entries(folder)) {
      // Held in a named string because the harness gets only a view of it.
      const std::string bytes = read_file(input.string());
      // Caught per input, so one failure is reported with its file name and the later inputs are
      // still replayed.
      try {
        harness->second(bytes);
      } catch (const std::exception& failure) {
        ADD_FAILURE() << folder.filename().string() << "/" << input.filename().string() << ": "
                      << failure.what();
      }
    }
  }
}

}  // namespace
}  // namespace lettercross
