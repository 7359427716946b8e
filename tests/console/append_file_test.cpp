/*
 * Exercises append_to_file on real files and the functions that turn errno values into the
 * program's error codes. An append takes a location number and reports trouble by throwing a
 * FileFailure that carries a code and a location, so the tests catch it and compare both. A caller
 * may also pass the identity got from an earlier open_regular_file, which ties the append to that
 * same file. File contents are read back afterwards to show what a refused or broken append left
 * behind.
 */
#include "console/append_file.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "console/file_errors.hpp"
#include "console/regular_file.hpp"
#include "console/program_end.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

TEST(AppendFile, CreatesAMissingFileThenAppends) {
  TempFolder folder;
  const std::string path = folder.file("new.txt");
  append_to_file(path, "one\r\n", 30);
  append_to_file(path, "two", 30);
  EXPECT_EQ(read_file(path), "one\r\ntwo");
}

TEST(AppendFile, FailuresCarryTheirCodeAndLocation) {
  struct Case {
    std::string path;
    int location;
    int code;
    // Equal to the location passed in for these failures to open; a failed write is reported one
    // higher, as the size limit test shows with 30 and 31.
    int reported_at;
  };
  TempFolder folder;
  const Case cases[] = {
      {folder.file("no-such-folder/x.txt"), 30, kPathNotFound, 30},
      {folder.path(), 40, kAccessDenied, 40},  // a folder is no file
      {"/dev/full", 30, kAccessDenied, 30},    // a device is no file either
  };
  for (const Case& c : cases) {
    try {
      append_to_file(c.path, "x", c.location);
      ADD_FAILURE() << c.path << " written";
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.code, c.code) << c.path;
      EXPECT_EQ(failure.location, c.reported_at) << c.path;
    }
  }
}

// A file size limit met halfway through a block: the part written is taken
// back, so the file never ends in half a report.
TEST(AppendFile, ABlockThatDoesNotFitWholeIsTakenBack) {
  TempFolder folder;
  const std::string path = folder.write("p.txt", std::string(1000, 'p'));
  // The limit and the ignored signal belong to the process, and a lowered hard limit cannot
  // normally be raised again, so they are set in a child. It returns an empty string for success,
  // otherwise what went wrong.
  EXPECT_EQ(run_in_child([&] {
              // By default this signal ends the process; ignored, it lets the write fail with an
              // error that can be handled.
              std::signal(SIGXFSZ, SIG_IGN);  // as the program does
              // The file holds 1000 bytes, so 500 of the 1000 new ones fit before the limit stops
              // the write.
              const rlimit limit{1500, 1500};
              if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
              try {
                append_to_file(path, std::string(1000, 'r'), 30);
                return std::string("written past the limit");
              } catch (const FileFailure& failure) {
                if (failure.code != kDiskFull || failure.location != 31) {
                  return "code " + std::to_string(failure.code) + " at " + std::to_string(failure.location);
                }
              }
              return std::string();
            }),
            "");
  EXPECT_EQ(read_file(path), std::string(1000, 'p'));
}

// Given the file it must be, an append refuses any other file in its place,
// and creates none.
TEST(AppendFile, OnlyTheExpectedFileIsAppendedTo) {
  TempFolder folder;
  const std::string path = folder.write("p.txt", "puzzle");
  const std::string other = folder.write("other.txt", "other");
  // Only the identity is needed later, so the descriptor can be closed at once.
  const OpenedFile first = open_regular_file(path, O_RDONLY, 10);
  ::close(first.fd);
  append_to_file(path, "+report", 30, &first.identity);
  EXPECT_EQ(read_file(path), "puzzle+report");

  // The file lives on under its new name while the path leads to another one, so the name matches
  // but the identity does not.
  ASSERT_EQ(::rename(path.c_str(), folder.file("moved.txt").c_str()), 0);
  ASSERT_EQ(::symlink(other.c_str(), path.c_str()), 0);
  // The order matters: the second round removes the link that the first round needs.
  for (const std::string& gone : {std::string("symlink"), std::string("missing")}) {
    if (gone == "missing") ::unlink(path.c_str());
    try {
      append_to_file(path, "+report", 40, &first.identity);
      ADD_FAILURE() << gone << ": written";
    } catch (const FileFailure& failure) {
      // Without an identity a missing file would be created, as in the first test; with one it is
      // an error.
      EXPECT_EQ(failure.code, gone == "missing" ? kFileNotFound : kNotARegularFile) << gone;
      EXPECT_EQ(failure.location, 40);
    }
  }
  EXPECT_EQ(read_file(other), "other");
  EXPECT_FALSE(std::ifstream(path).good()) << "no file is made in the puzzle's place";
}

// ENOENT is the same for both, so the folder part of the path decides: if that folder exists, or
// the name has none, the file is what is missing.
TEST(FileErrors, MissingFileAndMissingFolderAreToldApart) {
  TempFolder folder;
  EXPECT_EQ(open_failure_code(ENOENT, folder.file("absent.txt")), kFileNotFound);
  EXPECT_EQ(open_failure_code(ENOENT, folder.file("absent/x.txt")), kPathNotFound);
  EXPECT_EQ(open_failure_code(ENOENT, "relative-absent.txt"), kFileNotFound);
  EXPECT_EQ(open_failure_code(EACCES, "x"), kAccessDenied);
  EXPECT_EQ(open_failure_code(EROFS, "x"), kWriteProtected);
  EXPECT_EQ(open_failure_code(EMFILE, "x"), kTooManyFiles);
  EXPECT_EQ(io_failure_code(ENOSPC), kDiskFull);
}

}  // namespace
}  // namespace lettercross
