/*
 * Checks how laid-out puzzle lines go back into a puzzle's file: the text they become, and what
 * the write does to the file, its links and its folder. The text is tested alone first; the other
 * tests run the rewrite on real files in a fresh folder and read the bytes back. Where a rewrite
 * must be refused, the test catches the exception and then reads the file concerned again, since
 * its old bytes have to survive.
 */
#include "puzzle/puzzle_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "console/regular_file.hpp"
#include "support/example_puzzle.hpp"
#include "puzzle/puzzle_reader.hpp"
#include "puzzle/puzzle_rejection.hpp"
#include "puzzle/row_layout.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {


TEST(RewrittenContent, ZerosBecomeSpacesAndOperatorsSpreadOut) {
  EXPECT_EQ(rewritten_content(example_laid_out_lines()), kExampleRewritten);

  PuzzleLines unusual{{"000A+000B=000C", "", "000A+000B=000C", "000A+000B=000C"}};
  EXPECT_EQ(rewritten_content(unusual).substr(0, 18), "   A+   B=   C\r\n\r\n");
  unusual.line[1] = "+0x-:";  // written in full, a 0 as a space
  // The first row takes 14 columns and its CR LF, so the operator line starts at 16. It opens with
  // two spaces and gives each character four spaces after it: 2 + 5 * 5 = 27 for these five
  // characters.
  EXPECT_EQ(rewritten_content(unusual).substr(16, 27), "  +         x    -    :    ");
}

TEST(RewritePuzzleFile, ReplacesTheContentAndReadsBackToTheSameLines) {
  TempFolder folder;
  const std::string path =
      folder.write("p.txt", "hea x bg = dhje\r\n+ x -\r\nJCE-JF=CJB\r\nBECA+BKHK=HKFF\r\nold report\r\n");
  ::chmod(path.c_str(), 0640);
  rewrite_puzzle_file(path, example_laid_out_lines());
  EXPECT_EQ(read_file(path), kExampleRewritten);

  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // Nothing of the temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);

  // The rewritten rows hold spaces where the padding zeros stood, so the spaces must go before the
  // layout can count the characters of each number and put the zeros back.
  PuzzleLines again = read_puzzle_lines(path);
  strip_spaces(again);
  CharCheck check;
  normalize_lines(again, check);
  lay_out_rows(again);
  EXPECT_EQ(again.line, example_laid_out_lines().line);
  EXPECT_TRUE(check.message.empty());
}

TEST(RewritePuzzleFile, RefusesToWriteAFileTooLargeToBeReadAgain) {
  TempFolder folder;
  const std::string before = "kept as it is";
  const std::string path = folder.write("p.txt", before);
  PuzzleLines lines = example_laid_out_lines();
  // Each operator takes five bytes once written, so a fifth of the limit in operators already
  // comes to about the limit, and the indent and the three rows push it over. The size that counts
  // is that of the new text, not of the lines in memory.
  lines.line[kOperatorLine] = std::string(kPuzzleReadLimit / 5, '-');
  try {
    rewrite_puzzle_file(path, lines);
    ADD_FAILURE() << "rewritten";
  } catch (const PuzzleRejection& rejection) {
    EXPECT_EQ(rejection.line, 2);
  }
  EXPECT_EQ(read_file(path), before);
}

// The file stays itself: the same inode with its mode, every hard link
// seeing the new lines, and nothing else in the folder - whether the new
// content is shorter than the old (cut off) or longer (grown).
TEST(RewritePuzzleFile, KeepsTheFileItselfAndMakesNoOtherFile) {
  for (const std::string& old_content :
       {std::string("hea x bg = dhje\r\n+ x -\r\nJCE-JF=CJB\r\nBECA+BKHK=HKFF\r\n") + std::string(500, 'r'),
        std::string("HEAxBG=DHJE\nJ\nC\nB\n")}) {
    TempFolder folder;
    const std::string path = folder.write("p.txt", old_content);
    // The second name shows whether the bytes were written into the same inode: a new file renamed
    // over p.txt would leave this link with the old content and a link count of 1.
    const std::string link = folder.file("hard link.txt");
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    ::chmod(path.c_str(), 0604);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    rewrite_puzzle_file(path, example_laid_out_lines());

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(read_file(path), kExampleRewritten);
    EXPECT_EQ(read_file(link), kExampleRewritten);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
  }
}

TEST(RewritePuzzleFile, ALinkStaysALinkToTheRewrittenFile) {
  TempFolder folder;
  const std::string target = folder.write("target.txt", "old");
  const std::string link = folder.file("link.txt");
  ASSERT_EQ(::symlink("target.txt", link.c_str()), 0);
  rewrite_puzzle_file(link, example_laid_out_lines());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read_file(target), kExampleRewritten);
}

// The name swapped for a link to another file between the reading and the
// rewrite: that file is neither overwritten nor cut.
TEST(RewritePuzzleFile, RefusesAFileOtherThanTheOneRead) {
  TempFolder folder;
  const std::string path = folder.write("p.txt", kExamplePuzzle);
  // Written while p.txt still exists, so the two files have different inodes and the identity
  // taken below cannot match this one by reuse.
  const std::string other = folder.write("other.txt", "someone else's\n");
  const OpenedFile read = open_regular_file(path, O_RDONLY, 10);
  ::close(read.fd);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::symlink("other.txt", path.c_str()), 0);
  try {
    rewrite_puzzle_file(path, example_laid_out_lines(), &read.identity);
    ADD_FAILURE() << "rewritten";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.code, kNotARegularFile);
    EXPECT_EQ(failure.location, 20);
  }
  EXPECT_EQ(read_file(other), "someone else's\n");
}

}  // namespace
}  // namespace lettercross
