// The files of one --generate --output run, whole or not at all, even when
// the run is killed.
//
// Into a folder that does not exist yet, every file is written into a
// hidden temporary folder beside it (".NAME.lettercross-PID"), which is
// renamed to NAME at the end: at every instant NAME is absent or whole. Into
// a folder that exists, the files are written into a hidden temporary
// folder inside it (".lettercross-PID") and moved in at the end, each file
// whole. A temporary folder that a killed run left behind is removed by the
// next run into the same folder; one that a running run holds (it keeps a
// lock on it) is left alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.hpp"
#include "files/files.hpp"

namespace lettercross {

// The files of a run into a folder: puzzle-001.txt ... (more places when the
// count needs them, so the names still sort in order), then answers.lst.
// A part of a run that starts at puzzle `first` (--first) numbers its files
// on from first + 1, as the whole run does.
std::vector<std::string> output_file_names(long count, bool answers, long first = 0);

// puzzle-N.txt for N = first ... first + count - 1, each number with at
// least `places` digits (leading zeros), more where it needs them.
std::vector<std::string> numbered_file_names(long first, long count, std::size_t places);

constexpr const char* kAnswersFileName = "answers.lst";

class FolderOutput {
 public:
  FolderOutput(FileSystem& files, std::string folder);
  ~FolderOutput();
  FolderOutput(const FolderOutput&) = delete;
  FolderOutput& operator=(const FolderOutput&) = delete;

  // The folder as given, and a file's path in it, for messages.
  const std::string& folder() const { return folder_; }
  std::string path(const std::string& name) const { return path_in(folder_, name); }

  enum class Refusal { kNone, kClash, kFolder };
  // Before any puzzle is made: the names of `count` puzzles (numbered from
  // first + 1, or on after those in the folder with `append`), checked against what the
  // folder holds, and the temporary folder made. kClash when a name is
  // taken (answers.lst too, with `answers` and without `append`), kFolder
  // when the folder cannot take the files; `message` then says so.
  Refusal prepare(long count, long first, bool answers, bool append, std::string& message);
  // The puzzles' names, in order.
  const std::vector<std::string>& names() const { return names_; }

  // Writes puzzle `index`'s file; may be called on several threads at once.
  // 0 or the errno.
  int write_puzzle(std::size_t index, std::string_view bytes);
  // Writes answers.lst with the lines of these puzzles, after those already
  // there with --append (it goes in place with the puzzles).
  std::string write_answers(const std::string& answer_lines);
  // Puts the run's files in place. Both return "" or the message of what
  // failed, when nothing of the run is left.
  std::string commit();
  // Takes back every file of the run, and the folders it made.
  void undo();

 private:
  void remove_leftovers(const std::string& folder, const std::string& prefix);
  bool open_temporary(std::string& message);
  std::string commit_new_folder();
  std::string commit_into_existing();
  std::string failure(const std::string& what, int error) const;

  FileSystem& files_;
  std::string folder_;
  std::string parent_;
  std::string temporary_;
  bool folder_existed_ = false;
  bool appending_ = false;
  bool answers_written_ = false;
  bool replace_answers_ = false;
  int lock_fd_ = -1;
  std::vector<std::string> made_folders_;
  std::vector<std::string> names_;
  std::unique_ptr<NewFiles> new_files_;
  bool committed_ = false;
};

}  // namespace lettercross
