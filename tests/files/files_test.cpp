// The files module on its in-memory fake: each fault a real disk can give
// - a full disk, a signal in the middle of a call, a folder the user may
// not write to, a write that takes only part - as a row of a table, with
// what the helper returns and what the disk holds afterwards.
#include "files/files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

#include "files/memory_file_system.hpp"

namespace lettercross {
namespace {

using Fault = MemoryFileSystem::Fault;

// The `nth` call of `call` on a path holding `path_part` (and the times - 1
// after it) fails with `error`.
Fault fails(const char* call, int error, int nth = 1, int times = 1, const char* path_part = "") {
  Fault fault;
  fault.call = call;
  fault.error = error;
  fault.nth = nth;
  fault.times = times;
  fault.path_part = path_part;
  return fault;
}

// The `nth` call of `call` (and the times - 1 after it) takes at most
// `bytes` bytes.
Fault takes_at_most(const char* call, std::size_t bytes, int nth = 1, int times = 1) {
  // Error 0 lets the call succeed, so the caller sees a short count and no errno.
  Fault fault = fails(call, 0, nth, times);
  fault.most_bytes = bytes;
  return fault;
}

// The text is 60 bytes long, and the limits in the tables below cut into that: at 5 bytes a call
// it takes 12 writes. Its lines end in CR LF, so a helper that translated line ends would fail the
// comparisons.
const std::string kText = "HEA x BG = DHJE\r\n+ x -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n";

// A row for write_all. Faults go by call number and not by their place in the list, so a row may
// name the second call's fault before the first's.
struct WriteCase {
  const char* name;
  std::vector<Fault> faults;
  std::size_t capacity;
  int error;            // what write_all returns
  std::string content;  // what the file then holds
};

// write_all returns 0 or the errno that stopped it. It repeats a write that a signal interrupted,
// and after a short write goes on behind the bytes already taken: in short_then_signal 7 bytes go
// out, the second call is interrupted and the third starts at byte 7. A write that takes 0 bytes
// ends as ENOSPC, since repeating it might never finish.
TEST(WriteAll, GoesOnAfterSignalsAndShortWritesAndStopsAtAFullDisk) {
  const std::size_t unlimited = static_cast<std::size_t>(-1);
  const std::vector<WriteCase> table = {
      {"plain", {}, unlimited, 0, kText},
      {"signal_before_any_byte", {fails("write", EINTR)}, unlimited, 0, kText},
      {"three_signals", {fails("write", EINTR, 1, 3)}, unlimited, 0, kText},
      {"short_writes", {takes_at_most("write", 5, 1, 1000)}, unlimited, 0, kText},
      {"short_then_signal", {takes_at_most("write", 7, 1, 1), fails("write", EINTR, 2)}, unlimited, 0, kText},
      {"disk_full_at_once", {fails("write", ENOSPC)}, unlimited, ENOSPC, ""},
      {"disk_full_after_part", {}, 10, ENOSPC, kText.substr(0, 10)},
      {"quota", {takes_at_most("write", 4, 1, 1), fails("write", EDQUOT, 2)}, unlimited, EDQUOT, kText.substr(0, 4)},
      {"input_output_error", {fails("write", EIO, 2), takes_at_most("write", 6, 1, 1)}, unlimited, EIO, kText.substr(0, 6)},
      {"not_writable", {fails("write", EBADF)}, unlimited, EBADF, ""},
      {"zero_bytes_taken", {takes_at_most("write", 0, 1, 1)}, unlimited, ENOSPC, ""},
  };
  for (const WriteCase& c : table) {
    SCOPED_TRACE(c.name);
    // Each row gets a new fake, so its calls are counted from 1 and no fault is left over from the
    // row before.
    MemoryFileSystem files;
    files.add_folder("/d");
    for (const Fault& fault : c.faults) files.add_fault(fault);
    files.set_capacity(c.capacity);
    const int fd = files.open("/d/f", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write_all(files, fd, kText), c.error);
    files.close(fd);
    // write_all takes nothing back: with a capacity of 10, the first 10 bytes stay in the file. A
    // caller that must not leave a part behind has to remove it itself.
    EXPECT_EQ(files.file("/d/f"), c.content);
  }
}

TEST(ReadAll, GoesOnAfterSignalsAndShortReadsAndStopsAtItsLimit) {
  struct ReadCase {
    const char* name;
    std::vector<Fault> faults;
    std::size_t limit;
    int error;
    std::string text;
    // Tells that reading stopped at the limit, not that more text was there: a limit of 60 on
    // these 60 bytes gives true as well.
    bool cut;
  };
  const std::size_t unlimited = static_cast<std::size_t>(-1);
  const std::vector<ReadCase> table = {
      {"plain", {}, unlimited, 0, kText, false},
      {"signals", {fails("read", EINTR, 1, 2)}, unlimited, 0, kText, false},
      {"short_reads", {takes_at_most("read", 3, 1, 100)}, unlimited, 0, kText, false},
      {"limit", {}, 9, 0, kText.substr(0, 9), true},
      {"exact_limit", {}, kText.size(), 0, kText, true},
      {"media_error", {takes_at_most("read", 5, 1, 1), fails("read", EIO, 2)}, unlimited, EIO, kText.substr(0, 5), false},
      {"denied", {fails("read", EACCES)}, unlimited, EACCES, "", false},
  };
  for (const ReadCase& c : table) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.add_file("/d/f", kText);
    for (const Fault& fault : c.faults) files.add_fault(fault);
    const int fd = files.open("/d/f", O_RDONLY, 0);
    std::string text;
    bool cut = false;
    EXPECT_EQ(read_all(files, fd, text, c.limit, &cut), c.error);
    files.close(fd);
    // The text is compared after a failure too: what was read before the error stays, 5 bytes in
    // media_error.
    EXPECT_EQ(text, c.text);
    // Rows that fail leave the flag unchecked, so nothing here settles what it means after an
    // error.
    if (c.error == 0) {
      EXPECT_EQ(cut, c.cut);
    }
  }
}

TEST(ReadFile, TakesRegularFilesUpToALimit) {
  MemoryFileSystem files;
  files.add_file("/d/f", kText);
  std::string text;
  EXPECT_EQ(read_file(files, "/d/f", text), 0);
  EXPECT_EQ(text, kText);
  // Where read_all cuts the text at its limit and returns 0, read_file refuses a file that is too
  // long.
  EXPECT_EQ(read_file(files, "/d/f", text, 5), EFBIG);
  EXPECT_EQ(read_file(files, "/d", text), EINVAL);
  EXPECT_EQ(read_file(files, "/d/missing", text), ENOENT);
  // Checked after the refusals as well as the success, so an early return that kept its descriptor
  // open would show here.
  EXPECT_EQ(files.open_descriptors(), 0u);
}

TEST(MakeFolders, TakesEveryFormMkdirPTakesAndNamesWhatItMade) {
  // `made` lists only the folders the call created, outermost first and in their plain spelling,
  // without doubled slashes or "." parts. /a stands beforehand, so it is not listed.
  struct FolderCase {
    std::string path;
    std::vector<std::string> made;
  };
  const std::vector<FolderCase> table = {
      {"/a/b/c", {"/a/b", "/a/b/c"}},
      {"/a/b/c/", {"/a/b", "/a/b/c"}},
      {"/a//b/./c", {"/a/b", "/a/b/c"}},
      {"/a", {}},
      {"/a/.", {}},
  };
  for (const FolderCase& c : table) {
    SCOPED_TRACE(c.path);
    MemoryFileSystem files;
    files.add_folder("/a");
    std::vector<std::string> made;
    EXPECT_EQ(make_folders(files, c.path, 0777, &made), 0);
    EXPECT_EQ(made, c.made);
    for (const std::string& folder : c.made) EXPECT_TRUE(files.is_folder(folder)) << folder;
  }
}

// A file in the way gives ENOTDIR even as the last part, where mkdir alone would say EEXIST. A
// lookup that fails with anything but "missing" is passed on and not taken as leave to create the
// folder.
TEST(MakeFolders, RefusesWhatCannotBeAFolder) {
  struct Refusal {
    const char* name;
    std::string path;
    std::vector<Fault> faults;
    int error;
  };
  const std::vector<Refusal> table = {
      {"file_on_the_way", "/d/file/sub", {}, ENOTDIR},
      {"file_itself", "/d/file", {}, ENOTDIR},
      {"read_only_parent", "/ro/new", {}, EACCES},
      {"mkdir_fails", "/d/new", {fails("mkdir", EIO)}, EIO},
      {"lookup_fails", "/d/new", {fails("stat", EACCES)}, EACCES},
  };
  for (const Refusal& c : table) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.add_file("/d/file", "x");
    files.add_folder("/ro");
    files.set_read_only("/ro");
    for (const Fault& fault : c.faults) files.add_fault(fault);
    EXPECT_EQ(make_folders(files, c.path, 0777), c.error);
  }
}

TEST(MakeFolders, AFolderMadeMeanwhileByAnotherProcessIsTakenAsItIs) {
  MemoryFileSystem files;
  files.add_folder("/d/new");
  // The lookup says it is missing; the mkdir then finds it made.
  files.add_fault(fails("stat", ENOENT, 1, 1, "/d/new"));
  // The list must stay empty although the call succeeds: a caller that later removes the folders
  // it made would otherwise remove another process's.
  std::vector<std::string> made;
  EXPECT_EQ(make_folders(files, "/d/new", 0777, &made), 0);
  EXPECT_TRUE(made.empty());
}

// Trailing and doubled slashes and "." parts are dropped before the path is split, so "./x//y/."
// gives x and y. A bare name lies in ".", and a name right under the root in "/".
TEST(Paths, PartsAndFoldersAreTakenAsTheShellWould) {
  EXPECT_EQ(parent_folder("a/b/c/"), "a/b");
  EXPECT_EQ(last_part("a/b/c/"), "c");
  EXPECT_EQ(parent_folder("out"), ".");
  EXPECT_EQ(parent_folder("/out"), "/");
  EXPECT_EQ(parent_folder("./x//y/."), "x");
  EXPECT_EQ(last_part("./x//y/."), "y");
  EXPECT_EQ(path_in("d/", "f"), "d/f");
  EXPECT_EQ(path_in("d", "f"), "d/f");
}

struct ReplaceCase {
  const char* name;
  std::vector<Fault> faults;
  // Counts the bytes of the whole disk, the old file's included: 3 + 10 leaves the temporary 10
  // bytes beside "old".
  std::size_t capacity;
  bool read_only;
  int error;
};

// Whatever fails, the file holds its old content or the new one whole, and
// no temporary is left beside it.
TEST(ReplaceAtomically, LeavesTheOldContentOrTheNewWholeAndNoTemporary) {
  const std::size_t unlimited = static_cast<std::size_t>(-1);
  // The path part "/d/progress." ends in a dot so that it matches the temporary and not the file
  // itself. In folder_sync_fails the second fsync comes after the rename, when the new content
  // already stands under its name, so the result is still 0.
  const std::vector<ReplaceCase> table = {
      {"plain", {}, unlimited, false, 0},
      {"signals_everywhere", {fails("write", EINTR, 1, 2)}, unlimited, false, 0},
      {"short_writes", {takes_at_most("write", 2, 1, 100)}, unlimited, false, 0},
      {"disk_full", {}, 3 + 10, false, ENOSPC},
      {"disk_full_at_once", {fails("write", ENOSPC)}, unlimited, false, ENOSPC},
      {"folder_denied", {}, unlimited, true, EACCES},
      {"open_denied", {fails("open", EACCES, 1, 1, "/d/progress.")}, unlimited, false, EACCES},
      {"sync_fails", {fails("fsync", EIO, 1, 1, "/d/progress.")}, unlimited, false, EIO},
      {"close_fails", {fails("close", EIO, 1, 1, "/d/progress.")}, unlimited, false, EIO},
      {"rename_fails", {fails("rename", EIO)}, unlimited, false, EIO},
      {"folder_sync_fails", {fails("fsync", EIO, 2)}, unlimited, false, 0},
  };
  for (const ReplaceCase& c : table) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.add_file("/d/progress", "old");
    for (const Fault& fault : c.faults) files.add_fault(fault);
    files.set_capacity(c.capacity);
    files.set_read_only("/d", c.read_only);
    EXPECT_EQ(replace_atomically(files, "/d/progress", kText, 0600), c.error);
    EXPECT_EQ(files.file("/d/progress"), c.error == 0 ? kText : "old");
    // The full list of paths shows a leftover temporary whatever random name it had.
    EXPECT_EQ(files.paths(), (std::vector<std::string>{"/d", "/d/progress"}));
    EXPECT_EQ(files.open_descriptors(), 0u);
  }
}

// Without the first sync, a crash after the rename could leave the name on content that never
// reached the disk. The folder's sync makes the rename itself last.
TEST(ReplaceAtomically, SyncsItsOwnTemporaryBeforeTheRenameAndTheFolderAfter) {
  MemoryFileSystem files;
  files.add_folder("/d");
  ASSERT_EQ(replace_atomically(files, "/d/p", "new", 0600), 0);
  std::vector<std::string> order;
  // The fake logs each call as its name followed by its paths; rfind from position 0 tests only
  // for a prefix.
  for (const std::string& call : files.calls()) {
    if (call.rfind("fsync", 0) == 0 || call.rfind("rename", 0) == 0) order.push_back(call);
  }
  ASSERT_EQ(order.size(), 3u);
  const std::string temporary = order[0].substr(std::string("fsync ").size());
  const std::string prefix = "/d/p.";
  // The temporary lies in the target's own folder, since a rename cannot cross file systems, and
  // adds a dot and six letters or digits to its name.
  ASSERT_EQ(temporary.size(), prefix.size() + 6) << temporary;
  EXPECT_EQ(temporary.compare(0, prefix.size(), prefix), 0) << temporary;
  EXPECT_TRUE(std::all_of(temporary.begin() + prefix.size(), temporary.end(),
                          [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      << temporary;
  EXPECT_EQ(order[1], "rename " + temporary + " /d/p");
  EXPECT_EQ(order[2], "fsync /d");
}

// A temporary left by a killed writer, or one another writer holds, under
// the name drawn first is never opened: the next name is.
TEST(ReplaceAtomically, NeverWritesThroughANameThatStandsAlready) {
  MemoryFileSystem files;
  files.add_folder("/d");
  // Two names in a row are refused as taken, so a helper that tried only one more name would fail.
  files.add_fault(fails("open", EEXIST, 1, 2, "/d/p."));
  ASSERT_EQ(replace_atomically(files, "/d/p", "new", 0600), 0);
  EXPECT_EQ(files.file("/d/p"), "new");
  EXPECT_EQ(files.paths(), (std::vector<std::string>{"/d", "/d/p"}));
}

TEST(NewFiles, WritesNewFilesAndTakesThemBackWholeOnAnyFailure) {
  struct NewFilesCase {
    const char* name;
    std::vector<Fault> faults;
    std::size_t capacity;
    // The first two files must succeed in every row, so a failure always finds finished files to
    // take back.
    int error;  // of the third file's write
  };
  const std::size_t unlimited = static_cast<std::size_t>(-1);
  // In disk_fills the capacity is 125 bytes: two files of 60 fit, and the third gets 5 before the
  // disk is full.
  const std::vector<NewFilesCase> table = {
      {"plain", {}, unlimited, 0},
      {"signals_and_short_writes", {fails("write", EINTR, 2), takes_at_most("write", 4, 1, 1000)}, unlimited, 0},
      {"disk_fills", {}, 2 * kText.size() + 5, ENOSPC},
      {"denied", {fails("open", EACCES, 1, 1, "3.txt")}, unlimited, EACCES},
      {"close_fails", {fails("close", EIO, 1, 1, "3.txt")}, unlimited, EIO},
  };
  for (const NewFilesCase& c : table) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.add_folder("/home");
    for (const Fault& fault : c.faults) files.add_fault(fault);
    files.set_capacity(c.capacity);
    {
      // The inner block ends this object's life before the disk is looked at. In the failing rows
      // nobody calls undo, so its files and both folders it made must be gone by then without
      // being asked.
      NewFiles made(files, "/home/puzzles/new");
      ASSERT_EQ(made.open(), 0);
      EXPECT_EQ(made.write("1.txt", kText), 0);
      EXPECT_EQ(made.write("2.txt", kText), 0);
      EXPECT_EQ(made.write("3.txt", kText), c.error);
      // keep comes only after the last write has succeeded, as it applies to the whole set.
      if (c.error == 0) made.keep();
    }
    if (c.error == 0) {
      EXPECT_EQ(files.file("/home/puzzles/new/3.txt"), kText);
    } else {
      EXPECT_EQ(files.paths(), std::vector<std::string>{"/home"}) << "the folders it made go too";
    }
    EXPECT_EQ(files.open_descriptors(), 0u);
  }
}

TEST(NewFiles, NeverReplacesAFileAndRefusesAFolderThatTakesNone) {
  MemoryFileSystem files;
  files.add_file("/d/1.txt", "mine");
  NewFiles made(files, "/d");
  ASSERT_EQ(made.open(), 0);
  EXPECT_EQ(made.write("1.txt", kText), EEXIST);
  EXPECT_EQ(files.file("/d/1.txt"), "mine");
  // The refused write created nothing, so undo has nothing to remove, even though the name was
  // asked for.
  made.undo();
  EXPECT_EQ(files.file("/d/1.txt"), "mine") << "undo takes only what the run made";

  // The folder exists and needs no making, yet open already refuses it, before any file is tried.
  files.set_read_only("/d");
  NewFiles denied(files, "/d");
  EXPECT_EQ(denied.open(), EACCES);
  NewFiles through_a_file(files, "/d/1.txt/sub");
  EXPECT_EQ(through_a_file.open(), ENOTDIR);
}

}  // namespace
}  // namespace lettercross
