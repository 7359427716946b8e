// The progress file: its text read back, every damaged or foreign form
// refused, and the store on real folders - where it lives, what it sets
// aside, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "play/progress_store.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

Progress sample_progress() {
  Progress progress;
  progress.table.digit[0] = 5;
  progress.table.digit[9] = 4;
  progress.table.ruled_out[3] = 0x3ff;
  progress.table.ruled_out[4] = digit_bit(0) | digit_bit(7);
  PlayTable earlier;
  earlier.digit[0] = 5;
  progress.undo = {PlayTable{}, earlier};
  progress.redo = {PlayTable{}};
  progress.seconds_played = 3725;
  return progress;
}

void expect_same(const Progress& got, const Progress& expected) {
  EXPECT_EQ(got.table, expected.table);
  EXPECT_EQ(got.undo, expected.undo);
  EXPECT_EQ(got.redo, expected.redo);
  EXPECT_EQ(got.seconds_played, expected.seconds_played);
}

PuzzleLines other_lines() {
  PuzzleLines lines = example_laid_out_lines();
  lines.line[kRow3Line][0] = 'K';
  return lines;
}

TEST(ProgressFile, ReadsBackWhatItWrote) {
  const std::optional<Progress> read =
      parse_progress(progress_text(example_laid_out_lines(), sample_progress()), example_laid_out_lines());
  ASSERT_TRUE(read);
  expect_same(*read, sample_progress());
}

TEST(ProgressFile, RefusesEveryCutShortText) {
  const std::string text = progress_text(example_laid_out_lines(), sample_progress());
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(parse_progress(text.substr(0, length), example_laid_out_lines())) << "cut at " << length;
  }
}

TEST(ProgressFile, RefusesDamagedAndForeignText) {
  const std::string text = progress_text(example_laid_out_lines(), sample_progress());
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a digit that is no digit", replaced("table 5--------4", "table 5-----z--4")},
      {"one digit for two letters", replaced("table 5--------4", "table 5--------5")},
      {"ruled-out bits beyond 9", replaced("3ff", "7ff")},
      {"more undo steps than it holds", replaced("undo 2", "undo 3")},
      {"a history deeper than any game keeps", replaced("undo 2", "undo 1001")},
      {"something after the end", text + "more\n"},
      {"another version", replaced("progress 1", "progress 2")},
  };
  for (const auto& test : cases) EXPECT_FALSE(parse_progress(test.text, example_laid_out_lines())) << test.what;
  EXPECT_FALSE(parse_progress(text, other_lines())) << "another puzzle's progress";
}

TEST(ProgressFile, TheNameFollowsTheLaidOutGridOnly) {
  EXPECT_EQ(progress_file_name(example_laid_out_lines()), progress_file_name(example_laid_out_lines()));
  EXPECT_NE(progress_file_name(example_laid_out_lines()), progress_file_name(other_lines()));
}

TEST(ProgressFolder, FollowsTheStateHomeOrTheHomeFolder) {
  EXPECT_EQ(progress_folder("/state", "/home/u"), "/state/lettercross");
  EXPECT_EQ(progress_folder(nullptr, "/home/u"), "/home/u/.local/state/lettercross");
  EXPECT_EQ(progress_folder("relative", "/home/u"), "/home/u/.local/state/lettercross") << "only absolute paths count";
  EXPECT_EQ(progress_folder("", "/home/u"), "/home/u/.local/state/lettercross");
  EXPECT_EQ(progress_folder(nullptr, nullptr), "");
}

TEST(ProgressStore, KeepsProgressInFoldersItMakes) {
  TempFolder folder;
  const std::string state_folder = folder.file("a/b/lettercross");
  std::string message;
  ProgressStore(state_folder, example_laid_out_lines()).save(sample_progress(), message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(std::filesystem::status(state_folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  ProgressStore again(state_folder, example_laid_out_lines());
  const std::optional<Progress> loaded = again.load(message);
  ASSERT_TRUE(loaded);
  expect_same(*loaded, sample_progress());
  EXPECT_EQ(message, "");
  EXPECT_FALSE(ProgressStore(state_folder, other_lines()).load(message)) << "no progress for another puzzle";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(state_folder), {}), 1) << "no temporary file is left";
}

TEST(ProgressStore, SetsADamagedFileAsideAndStartsAfresh) {
  TempFolder folder;
  ProgressStore store(folder.path(), example_laid_out_lines());
  for (const std::string& bytes : {std::string("lettercross progress 1\ngarbage"), std::string("\x7f" "ELF\x01", 5)}) {
    write_file(store.path(), bytes);
    std::string message;
    EXPECT_FALSE(store.load(message));
    EXPECT_EQ(message, "saved progress was damaged or not this puzzle's; set aside as " + store.path() +
                           ".bad; starting afresh");
    EXPECT_EQ(read_file(store.path() + ".bad"), bytes);
    EXPECT_FALSE(std::filesystem::exists(store.path()));
  }
  std::filesystem::create_directory(store.path());
  std::string message;
  EXPECT_FALSE(store.load(message)) << "a folder in the file's place";
  EXPECT_NE(message.find("set aside"), std::string::npos) << message;
}

TEST(ProgressStore, AFolderThatCannotBeWrittenIsSaidOnce) {
  TempFolder folder;
  // A file where a folder on the way should be: no user, root included, can
  // make the folder.
  write_file(folder.file("blocked"), "");
  ProgressStore store(folder.file("blocked/lettercross"), example_laid_out_lines());
  std::string message;
  store.save(sample_progress(), message);
  EXPECT_EQ(message, "progress is not kept: " + folder.file("blocked/lettercross") + ": Not a directory");
  std::string second;
  store.save(sample_progress(), second);
  EXPECT_EQ(second, "");

  std::string no_home;
  ProgressStore("", example_laid_out_lines()).save(sample_progress(), no_home);
  EXPECT_EQ(no_home, "progress is not kept: neither XDG_STATE_HOME nor HOME names a folder");
}

}  // namespace
}  // namespace lettercross
