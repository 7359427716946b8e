#include "console/append_file.hpp"

#include <gtest/gtest.h>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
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
    int reported_at;
  };
  TempFolder folder;
  const Case cases[] = {
      {folder.file("no-such-folder/x.txt"), 30, kPathNotFound, 30},
      {folder.path(), 40, kAccessDenied, 40},  // a folder is no file
      {"/dev/full", 30, kDiskFull, 31},        // the open works, the write does not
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
