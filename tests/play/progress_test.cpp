// The progress file: its text read back (version 1 too), every damaged or
// foreign form refused, and the store on real folders - where it lives, what
// it sets aside, a folder that cannot be written, the lock that keeps a
// second game of a puzzle out, temporary files of their own, and the list
// of the games kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "play/progress_store.hpp"
#include "support/example_puzzle.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// Writes a game to text and to real folders, reads it back and checks what is refused. One sample
// game with something in each saved part is the common input. The text tests change that game's
// saved form and expect the parser to return nothing; the store tests follow a file through save,
// load, setting aside and locking. A grid's laid-out lines tie a game to its file: they choose the
// file name and must match again when the text is parsed. Each store test works in a temporary
// folder of its own.
Progress sample_progress() {
  Progress progress;
  progress.table.digit[0] = 5;
  progress.table.digit[9] = 4;
  // Bits 0 to 9 all set: each digit is ruled out for this letter, the fullest mask the file may
  // hold.
  progress.table.ruled_out[3] = 0x3ff;
  progress.table.ruled_out[4] = digit_bit(0) | digit_bit(7);
  PlayTable earlier;
  earlier.digit[0] = 5;
  // Undo and redo get different lengths, so a reader that mixed up the two lists would be caught.
  progress.undo = {PlayTable{}, earlier};
  progress.redo = {PlayTable{}};
  progress.seconds_played = 3725;
  progress.revealed = 2;
  // Bit 9 marks K's digit as given and is written as 200 in hex, the text one of the damage cases
  // looks for.
  progress.table.given = 1u << 9;
  // The name has a space in it, so a reader that stops at the first blank would lose part of it.
  progress.puzzle = "/home/ann/my puzzles/set.txt:2";
  return progress;
}

// Compares field by field, so that a failure says which part was lost on the way.
void expect_same(const Progress& got, const Progress& expected) {
  EXPECT_EQ(got.table, expected.table);
  EXPECT_EQ(got.undo, expected.undo);
  EXPECT_EQ(got.redo, expected.redo);
  EXPECT_EQ(got.seconds_played, expected.seconds_played);
  EXPECT_EQ(got.revealed, expected.revealed);
  EXPECT_EQ(got.puzzle, expected.puzzle);
}

// One changed character is enough to make another puzzle: the last row starts with K where the
// example has B.
PuzzleLines other_lines() {
  PuzzleLines lines = example_laid_out_lines();
  lines.line[kRow3Line][0] = 'K';
  return lines;
}

TEST(ProgressFile, ReadsBackWhatItWrote) {
  // The parser is handed the lines as well, because it accepts a text only for the puzzle it was
  // written for.
  const std::optional<Progress> read =
      parse_progress(progress_text(example_laid_out_lines(), sample_progress()), example_laid_out_lines());
  ASSERT_TRUE(read);
  expect_same(*read, sample_progress());
}

// Tries each shorter beginning, the empty text included. A file cut off by a full disk or a crash
// must not come back as a game with part of its history gone.
TEST(ProgressFile, RefusesEveryCutShortText) {
  const std::string text = progress_text(example_laid_out_lines(), sample_progress());
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(parse_progress(text.substr(0, length), example_laid_out_lines())) << "cut at " << length;
  }
}

TEST(ProgressFile, RefusesDamagedAndForeignText) {
  const std::string text = progress_text(example_laid_out_lines(), sample_progress());
  // Works on a copy and changes the first match. If the format changes and the old text is no
  // longer there, replace throws at the missing position, so a case cannot pass without having
  // damaged anything.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  // Each case breaks one rule and leaves the rest intact. For example 7ff sets bit 10, one past
  // digit 9, and "undo 3" announces a table more than the two that follow.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a digit that is no digit", replaced("table 5--------4", "table 5-----z--4")},
      {"ruled-out bits beyond 9", replaced("3ff", "7ff")},
      {"given bits beyond K", replaced(" 200\n", " 400\n")},
      {"a name with an escape it never writes", replaced("my puzzles", "my\\tpuzzles")},
      {"more undo steps than it holds", replaced("undo 2", "undo 3")},
      {"a history deeper than any game keeps", replaced("undo 2", "undo 1001")},
      {"something after the end", text + "more\n"},
      {"another version", replaced("progress 2", "progress 3")},
  };
  for (const auto& test : cases) EXPECT_FALSE(parse_progress(test.text, example_laid_out_lines())) << test.what;
  // The text itself is undamaged here; the grid written in it does not match the lines asked for.
  EXPECT_FALSE(parse_progress(text, other_lines())) << "another puzzle's progress";
}

TEST(ProgressFile, ReadsVersion1FilesAndKeepsAClashTypedSo) {
  // Written out by hand rather than by progress_text, which writes version 2. The 30 zeros are ten
  // masks of three hex digits, one for each letter.
  const std::string version1 =
      "lettercross progress 1\ngrid 0HEAx00BG=DHJE|+x-|0JCE-00JF=0CJB|BECA+BKHK=HKFF\nseconds 30\n"
      "table 5--------4 000000000000000000000000000000\nundo 0\nredo 0\nend\n";
  const std::optional<Progress> read = parse_progress(version1, example_laid_out_lines());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seconds_played, 30);
  EXPECT_EQ(read->table.digit[0], 5);
  EXPECT_EQ(read->puzzle, "") << "version 1 did not keep it";
  // Gives K the same 5 as A. In version 1 that counts as damage, while the version 2 text below
  // must keep it.
  std::string doubled = version1;
  doubled.replace(doubled.find("5--------4"), 10, "5--------5");
  EXPECT_FALSE(parse_progress(doubled, example_laid_out_lines())) << "version 1 never kept a clash";

  Progress clash = sample_progress();
  clash.table.digit[1] = 5;
  const std::optional<Progress> kept =
      parse_progress(progress_text(example_laid_out_lines(), clash), example_laid_out_lines());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->table, clash.table) << "a clash the player typed comes back as it was";

  Progress odd_name = sample_progress();
  // The name holds a real backslash and a real line end. The file is read line by line, so both
  // must be escaped or the name would spill into the next line.
  odd_name.puzzle = "/a\\b\nc";
  const std::optional<Progress> named =
      parse_progress(progress_text(example_laid_out_lines(), odd_name), example_laid_out_lines());
  ASSERT_TRUE(named);
  EXPECT_EQ(named->puzzle, odd_name.puzzle) << "a name with a backslash and a line end";
}

// The name must come out the same on each run, or a saved game would not be found again, and
// differ between puzzles, or one would overwrite the other.
TEST(ProgressFile, TheNameFollowsTheLaidOutGridOnly) {
  EXPECT_EQ(progress_file_name(example_laid_out_lines()), progress_file_name(example_laid_out_lines()));
  EXPECT_NE(progress_file_name(example_laid_out_lines()), progress_file_name(other_lines()));
}

// The state folder wins if it is an absolute path. Null, empty and relative values all fall back
// to the home folder.
TEST(ProgressFolder, FollowsTheStateHomeOrTheHomeFolder) {
  EXPECT_EQ(progress_folder("/state", "/home/u"), "/state/lettercross");
  EXPECT_EQ(progress_folder(nullptr, "/home/u"), "/home/u/.local/state/lettercross");
  EXPECT_EQ(progress_folder("relative", "/home/u"), "/home/u/.local/state/lettercross") << "only absolute paths count";
  EXPECT_EQ(progress_folder("", "/home/u"), "/home/u/.local/state/lettercross");
  // With neither folder known the result is empty, which the store takes as having nowhere to
  // save.
  EXPECT_EQ(progress_folder(nullptr, nullptr), "");
}

TEST(ProgressStore, KeepsProgressInFoldersItMakes) {
  TempFolder folder;
  // None of the three folders exists yet, so saving has to make the whole chain.
  const std::string state_folder = folder.file("a/b/lettercross");
  std::string message;
  // This store is gone at the end of the statement, so what is loaded below can only have come
  // from the disk.
  ProgressStore(state_folder, example_laid_out_lines(), sample_progress().puzzle).save(sample_progress(), message);
  EXPECT_EQ(message, "");
  // Full rights for the owner and none for group or others, since the file tells what the user
  // plays and where the puzzle lies.
  EXPECT_EQ(std::filesystem::status(state_folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  // Made without a puzzle name, so the name found in the loaded game is the one from the file.
  ProgressStore again(state_folder, example_laid_out_lines());
  const std::optional<Progress> loaded = again.load(message);
  ASSERT_TRUE(loaded);
  expect_same(*loaded, sample_progress());
  EXPECT_EQ(message, "");
  EXPECT_FALSE(ProgressStore(state_folder, other_lines()).load(message)) << "no progress for another puzzle";
  // Counts the folder's entries; the one expected is the progress file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(state_folder), {}), 1) << "no temporary file is left";
}

// A file that cannot be read is moved, not deleted, so its bytes can still be looked at and the
// next save has a free place.
TEST(ProgressStore, SetsADamagedFileAsideAndStartsAfresh) {
  TempFolder folder;
  ProgressStore store(folder.path(), example_laid_out_lines());
  // The second literal is split so that the E is not read as part of the hex escape.
  for (const std::string& bytes : {std::string("lettercross progress 1\ngarbage"), std::string("\x7f" "ELF\x01", 5)}) {
    write_file(store.path(), bytes);
    std::string message;
    EXPECT_FALSE(store.load(message));
    EXPECT_EQ(message, "saved progress was damaged or not this puzzle's; set aside as " + store.path() +
                           ".bad; starting afresh");
    // In the second round the .bad file from the first already exists, and the newer bytes must
    // replace it.
    EXPECT_EQ(read_file(store.path() + ".bad"), bytes);
    EXPECT_FALSE(std::filesystem::exists(store.path()));
  }
  std::filesystem::create_directory(store.path());
  std::string message;
  // Reading fails differently on a folder than on bad bytes, but the player gets the same answer.
  EXPECT_FALSE(store.load(message)) << "a folder in the file's place";
  EXPECT_NE(message.find("set aside"), std::string::npos) << message;
}

// Saves are repeated during a game, so a lasting fault is reported by the first one and later ones
// stay silent.
TEST(ProgressStore, AFolderThatCannotBeWrittenIsSaidOnce) {
  TempFolder folder;
  // A file where a folder on the way should be: no user, root included, can
  // make the folder.
  write_file(folder.file("blocked"), "");
  ProgressStore store(folder.file("blocked/lettercross"), example_laid_out_lines());
  std::string message;
  store.save(sample_progress(), message);
  // The system's own reason is passed on, here that "blocked" is a file and cannot contain a
  // folder.
  EXPECT_EQ(message, "progress is not kept: " + folder.file("blocked/lettercross") + ": Not a directory");
  std::string second;
  store.save(sample_progress(), second);
  EXPECT_EQ(second, "");

  std::string no_home;
  // An empty folder has no path to name, so the message points at the two environment variables
  // instead.
  ProgressStore("", example_laid_out_lines()).save(sample_progress(), no_home);
  EXPECT_EQ(no_home, "progress is not kept: neither XDG_STATE_HOME nor HOME names a folder");
}

// Two games of one puzzle would save over each other, so the lock is taken for each puzzle and not
// for the whole folder.
TEST(ProgressStore, ASecondGameOfAPuzzleIsRefusedWhileTheFirstRuns) {
  TempFolder folder;
  const std::string state_folder = folder.file("lettercross");
  std::string message;
  {
    // The inner block sets the lock's lifetime: first lets go of it when it is destroyed at the
    // closing brace, which the store after the block depends on.
    ProgressStore first(state_folder, example_laid_out_lines());
    ASSERT_TRUE(first.lock(message)) << message;
    ProgressStore second(state_folder, example_laid_out_lines());
    EXPECT_FALSE(second.lock(message));
    // Both stores live in this process, so the number named is the test's own. It also shows that
    // the lock belongs to the store and not to the process.
    EXPECT_EQ(message, "this puzzle is being played in another game (process " + std::to_string(::getpid()) +
                           "); only one game of a puzzle at a time, so that neither loses the other's moves");
    ProgressStore other(state_folder, other_lines());
    EXPECT_TRUE(other.lock(message)) << "another puzzle plays beside it";
  }
  ProgressStore after(state_folder, example_laid_out_lines());
  EXPECT_TRUE(after.lock(message)) << "the lock goes with the game";

  std::string blocked_message;
  write_file(folder.file("blocked"), "");
  ProgressStore blocked(folder.file("blocked/lettercross"), example_laid_out_lines());
  // A lock guards saved progress; where nothing can be saved there is nothing to guard, and the
  // player may still play.
  EXPECT_TRUE(blocked.lock(blocked_message)) << "a folder that cannot be made refuses no game";
}

TEST(ProgressStore, EachSaveHasATemporaryOfItsOwnAndStaleOnesGo) {
  TempFolder folder;
  ProgressStore store(folder.path(), example_laid_out_lines());
  // What version 1.1 used as its one temporary name, made unusable: a
  // folder, and a symbolic link to a file of someone else's.
  std::filesystem::create_directory(store.path() + ".new");
  // Stands for a file outside the store's care; its text is checked after the save to show that
  // nothing was written through the link.
  write_file(folder.file("elsewhere"), "not ours");
  std::filesystem::create_symlink(folder.file("elsewhere"), store.path() + ".Ab12Cd");
  std::string message;
  store.save(sample_progress(), message);
  // Saving must pick a name that is free rather than rely on a fixed one, as both leftovers stay
  // in place while it runs.
  EXPECT_EQ(message, "") << "a stale temporary never blocks a save";
  EXPECT_TRUE(ProgressStore(folder.path(), example_laid_out_lines()).load(message));
  EXPECT_EQ(read_file(folder.file("elsewhere")), "not ours");

  // A save killed half-way leaves its temporary; the next game's lock
  // takes it away, and leaves the .bad file and other puzzles' files.
  write_file(store.path() + ".x1y2z3", "half");
  write_file(store.path() + ".bad", "kept for the user");
  // Another game may be in the middle of a save, so the clean-up has to keep to names that start
  // with this puzzle's file name.
  write_file(folder.file("0000000000000000.progress.a1b2c3"), "another puzzle's save under way");
  // Clearing up belongs to locking: once the lock is held no other game of this puzzle can be
  // using those temporaries.
  ASSERT_TRUE(store.lock(message));
  EXPECT_FALSE(std::filesystem::exists(store.path() + ".x1y2z3"));
  EXPECT_FALSE(std::filesystem::exists(store.path() + ".Ab12Cd"));
  EXPECT_TRUE(std::filesystem::exists(store.path() + ".bad"));
  EXPECT_TRUE(std::filesystem::exists(folder.file("0000000000000000.progress.a1b2c3")));
  EXPECT_TRUE(std::filesystem::is_directory(store.path() + ".new")) << "a folder is not removed";
}

// The later name is saved first, so the expected order shows that the list is sorted by puzzle and
// not by time of saving.
TEST(ProgressStore, KeptGamesAreListedByTheirPuzzles) {
  TempFolder folder;
  std::string message;
  Progress first = sample_progress();
  // The name given to the store is the one written, not the one inside the sample game, as the
  // names listed below show.
  ProgressStore(folder.path(), other_lines(), "/z/last.txt").save(first, message);
  ProgressStore(folder.path(), example_laid_out_lines(), "/a/first.txt").save(sample_progress(), message);
  write_file(folder.file("0123456789abcdef.progress"), "damaged");
  write_file(folder.file("notes.txt"), "not a progress file");
  // Counts files that look like progress by name but cannot be read. The damaged one counts;
  // notes.txt does not.
  int unreadable = 0;
  const std::vector<KeptGame> games = kept_games(folder.path(), unreadable);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].game.progress.puzzle, "/a/first.txt");
  EXPECT_EQ(games[1].game.progress.puzzle, "/z/last.txt");
  EXPECT_EQ(games[0].game.lines.line, example_laid_out_lines().line);
  // The stores above saved without taking the lock, so neither game is shown as being played.
  EXPECT_FALSE(games[0].playing);
  EXPECT_EQ(unreadable, 1);

  ProgressStore playing(folder.path(), example_laid_out_lines());
  ASSERT_TRUE(playing.lock(message));
  // The locked game has the name that sorts first, so it is entry 0 again.
  EXPECT_TRUE(kept_games(folder.path(), unreadable)[0].playing);
  // A folder that does not exist gives an empty list, as for a user who has not played yet.
  EXPECT_TRUE(kept_games(folder.file("none"), unreadable).empty());
}

}  // namespace
}  // namespace lettercross
