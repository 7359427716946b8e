#include "console/append_file.hpp"

#include <gtest/gtest.h>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

TEST(AppendFile, CreatesAMissingFileAndEndsLinesWithCrLf) {
  TempFolder folder;
  const std::string path = folder.file("new.txt");
  {
    AppendFile file(path, 30);
    file.write_text("one");
    file.write_line_end();
    write_number(file, 7);
    file.close();
  }
  {
    AppendFile file(path, 30);
    file.write_text("two");
    file.close();
  }
  EXPECT_EQ(read_file(path), "one\r\n 7 two");
}

TEST(AppendFile, FailuresCarryTheirCodeAndLocation) {
  TempFolder folder;
  try {
    AppendFile file(folder.file("no-such-folder/x.txt"), 30);
    ADD_FAILURE() << "opened";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.code, kPathNotFound);
    EXPECT_EQ(failure.location, 30);
  }
  try {
    AppendFile file(folder.path(), 40);  // a folder is no file
    ADD_FAILURE() << "opened";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.code, kAccessDenied);
  }
}

TEST(AppendFile, DiskFullIsCode61) {
  AppendFile file("/dev/full", 30);
  try {
    file.write_text("x");
    ADD_FAILURE() << "written";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.code, kDiskFull);
    EXPECT_EQ(failure.location, 31);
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
