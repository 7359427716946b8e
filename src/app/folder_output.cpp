/*
 * Puzzle files are gathered in a hidden temporary folder and renamed into place at the end of a
 * run. prepare() settles the names, looks for clashes and opens the locked temporary folder;
 * write_puzzle() and write_answers() then fill it through new_files_, and commit() moves the
 * result to its place. folder_existed_ decides whether commit() renames the whole folder or moves
 * the files one by one. Until commit() succeeds the run can be taken back with undo(), which the
 * destructor calls as a last resort.
 */
#include "app/folder_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lettercross {
namespace {

constexpr const char* kTemporaryMark = "lettercross-";
constexpr std::size_t kLeastPlaces = 3;

bool all_digits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a puzzle file's name ("puzzle-017.txt": 17, 3 places), or
// false for any other name.
bool puzzle_number(const std::string& name, long& number, std::size_t& places) {
  const std::string head = "puzzle-";
  const std::string tail = ".txt";
  // At least one character must stand between head and tail: "puzzle-.txt" has 11 characters and
  // is refused. The size test comes first because the subtraction in the tail test would wrap on a
  // shorter name.
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  // Nine digits at most keep std::stol in range even where long has 32 bits (999999999 is below
  // 2147483647).
  if (!all_digits(digits) || digits.size() > 9) return false;
  number = std::stol(digits);
  places = digits.size();
  return true;
}

// A new set's names all have the places its last number needs, three at
// least, so that they sort in order.
std::size_t places_for(long count) { return std::max(kLeastPlaces, std::to_string(count).size()); }

}  // namespace

std::vector<std::string> numbered_file_names(long first, long count, std::size_t places) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (long i = first; i < first + count; ++i) {
    const std::string number = std::to_string(i);
    // The min keeps the unsigned subtraction from wrapping: with 3 places, 7 becomes
    // "puzzle-007.txt" and 1000 gets no zeros.
    names.push_back("puzzle-" + std::string(places - std::min(places, number.size()), '0') + number + ".txt");
  }
  return names;
}

std::vector<std::string> output_file_names(long count, bool answers, long first) {
  // `first` is an offset here but a number in numbered_file_names(): offset 100 with count 900
  // gives 101 to 1000, so four places and "puzzle-0101.txt" as the first name.
  std::vector<std::string> names = numbered_file_names(first + 1, count, places_for(first + count));
  if (answers) names.push_back(kAnswersFileName);
  return names;
}

FolderOutput::FolderOutput(FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}

FolderOutput::~FolderOutput() {
  if (!committed_) undo();
}

std::string FolderOutput::failure(const std::string& what, int error) const {
  return "cannot write " + what + ": " + std::strerror(error) + "; nothing was written";
}

void FolderOutput::remove_leftovers(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> entries;
  if (files_.list_folder(folder.c_str(), entries) != 0) return;
  for (const std::string& entry : entries) {
    // Only the prefix followed by digits alone, as a process number is, counts as a leftover;
    // ".lettercross-old" stays.
    if (entry.compare(0, prefix.size(), prefix) != 0 || !all_digits(entry.substr(prefix.size()))) continue;
    const std::string leftover = path_in(folder, entry);
    const int fd = files_.open(leftover.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) continue;
    // Held: a run that is still writing.
    if (files_.lock(fd) == 0) {
      std::vector<std::string> names;
      if (files_.list_folder(leftover.c_str(), names) == 0) {
        for (const std::string& name : names) files_.unlink(path_in(leftover, name).c_str());
      }
      files_.rmdir(leftover.c_str());
    }
    files_.close(fd);
  }
}

bool FolderOutput::open_temporary(std::string& message) {
  if (files_.mkdir(temporary_.c_str(), 0777) != 0) {
    message = failure("puzzles to " + folder_, errno);
    return false;
  }
  // The descriptor stays open until commit() or undo(), because its lock is what makes another
  // run's remove_leftovers() pass this folder by.
  lock_fd_ = files_.open(temporary_.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (lock_fd_ < 0 || files_.lock(lock_fd_) != 0) {
    message = failure("puzzles to " + folder_, errno);
    return false;
  }
  new_files_ = std::make_unique<NewFiles>(files_, temporary_);
  return true;
}

// After a refusal new_files_ is not usable, so write_puzzle() and write_answers() may be called
// only once this returned kNone.
FolderOutput::Refusal FolderOutput::prepare(long count, long first_offset, bool answers, bool append,
                                            std::string& message) {
  const std::string name = last_part(folder_);
  parent_ = parent_folder(folder_);
  const std::string beside = "." + name + "." + kTemporaryMark;
  struct stat info {};
  if (files_.stat(folder_.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) {
      message = failure("puzzles to " + folder_, ENOTDIR);
      return Refusal::kFolder;
    }
    folder_existed_ = true;
  } else if (errno != ENOENT) {
    message = failure("puzzles to " + folder_, errno);
    return Refusal::kFolder;
  }

  long first = first_offset + 1;
  std::size_t places = places_for(first_offset + count);
  if (folder_existed_) {
    remove_leftovers(folder_, std::string(".") + kTemporaryMark);
    // Leftovers beside the folder come from runs that began before it existed, so they are looked
    // for even now that it does.
    if (!name.empty()) remove_leftovers(parent_, beside);
    std::vector<std::string> entries;
    if (append) {
      if (files_.list_folder(folder_.c_str(), entries) != 0) {
        message = failure("puzzles to " + folder_, errno);
        return Refusal::kFolder;
      }
      long last = 0;
      places = kLeastPlaces;
      for (const std::string& entry : entries) {
        long number = 0;
        std::size_t digits = 0;
        // The width follows the highest number: with "puzzle-0009.txt" and "puzzle-0012.txt"
        // present, last is 12 and places 4, so the next file is "puzzle-0013.txt". A lone
        // "puzzle-000.txt" leaves last at 0 and counts as no puzzles.
        if (puzzle_number(entry, number, digits) && number >= last) {
          last = number;
          places = std::max(kLeastPlaces, digits);
        }
      }
      // A set numbered on keeps its width; a folder without puzzles gets
      // a new set's.
      if (last == 0) places = places_for(first_offset + count);
      // The later start wins: with last at 12, an offset of 5 starts at 13 and an offset of 100 at
      // 101.
      first = std::max(last, first_offset) + 1;
    }
  } else {
    remove_leftovers(parent_, beside);
  }
  // With append, a folder that does not exist yet is treated as a new set.
  appending_ = append && folder_existed_;
  names_ = numbered_file_names(first, count, places);

  // Every name is checked, and the folder made, before any puzzle is: a
  // clash or a folder that takes no files costs nothing.
  if (folder_existed_) {
    std::vector<std::string> checked = names_;
    // When appending, an answers file already there is no clash, since write_answers() carries its
    // lines over.
    if (answers && !appending_) checked.push_back(kAnswersFileName);
    for (const std::string& file : checked) {
      if (path_exists(files_, path(file))) {
        message = path(file) + " exists already; nothing was written" +
                  (append ? "" : " (--append adds new puzzles after those in the folder)");
        return Refusal::kClash;
      }
    }
    // Inside the target, the temporary folder shares its file system, which the renames in
    // commit_into_existing() need.
    temporary_ = path_in(folder_, std::string(".") + kTemporaryMark + std::to_string(::getpid()));
  } else {
    if (const int error = make_folders(files_, parent_, 0777, &made_folders_); error != 0) {
      message = failure("puzzles to " + folder_, error);
      return Refusal::kFolder;
    }
    temporary_ = path_in(parent_, beside + std::to_string(::getpid()));
  }
  if (!open_temporary(message)) {
    undo();
    return Refusal::kFolder;
  }
  return Refusal::kNone;
}

// The index is not checked; it must be below the count given to prepare().
int FolderOutput::write_puzzle(std::size_t index, std::string_view bytes) {
  return new_files_->write(names_[index], bytes);
}

std::string FolderOutput::write_answers(const std::string& answer_lines) {
  const std::string answers_path = path(kAnswersFileName);
  std::string content;
  // The old lines are copied in front of the new ones in the temporary folder, so the existing
  // file stays untouched until commit() renames over it.
  if (appending_ && path_exists(files_, answers_path)) {
    if (const int error = read_file(files_, answers_path, content); error != 0) {
      undo();
      return "cannot read " + answers_path + ": " + std::strerror(error) + "; nothing was written";
    }
    replace_answers_ = true;
  }
  content += answer_lines;
  if (const int error = new_files_->write(kAnswersFileName, content); error != 0) {
    undo();
    return failure(answers_path, error);
  }
  answers_written_ = true;
  return "";
}

std::string FolderOutput::commit() {
  const std::string message = folder_existed_ ? commit_into_existing() : commit_new_folder();
  if (!message.empty()) {
    undo();
    return message;
  }
  committed_ = true;
  new_files_->keep();
  files_.close(lock_fd_);
  lock_fd_ = -1;
  return "";
}

std::string FolderOutput::commit_new_folder() {
  sync_folder(files_, temporary_);
  const std::string target = path_in(parent_, last_part(folder_));
  // A folder that has appeared under this name since prepare() makes the rename fail instead of
  // being replaced.
  if (files_.rename_no_replace(temporary_.c_str(), target.c_str()) != 0) {
    return failure("puzzles to " + folder_, errno);
  }
  // The files are in place; what is left of this run's is nothing.
  temporary_.clear();
  made_folders_.clear();
  sync_folder(files_, parent_);
  return "";
}

std::string FolderOutput::commit_into_existing() {
  // Each file is moved in whole, never over one that is there; a name taken
  // meanwhile puts back what was moved.
  std::vector<std::string> moved;
  // Files go back to the temporary folder so that undo(), which commit() calls next, finds them
  // where they were written.
  const auto move_back = [&] {
    for (const std::string& name : moved) {
      files_.rename_no_replace(path(name).c_str(), path_in(temporary_, name).c_str());
    }
  };
  for (const std::string& name : names_) {
    if (files_.rename_no_replace(path_in(temporary_, name).c_str(), path(name).c_str()) != 0) {
      // Saved first, because the renames in move_back() can overwrite errno.
      const int error = errno;
      move_back();
      return failure(path(name), error);
    }
    moved.push_back(name);
  }
  // The answers go last: replacing the old file cannot be reversed, so no step that can still fail
  // the commit may follow it.
  if (answers_written_) {
    const std::string from = path_in(temporary_, kAnswersFileName);
    const std::string to = path(kAnswersFileName);
    const int done = replace_answers_ ? files_.rename(from.c_str(), to.c_str())
                                      : files_.rename_no_replace(from.c_str(), to.c_str());
    if (done != 0) {
      const int error = errno;
      move_back();
      return failure(to, error);
    }
  }
  files_.rmdir(temporary_.c_str());
  temporary_.clear();
  sync_folder(files_, folder_);
  return "";
}

// Files go before their folder because rmdir takes only empty ones, and made folders go innermost
// first, "a/b" before "a". Clearing each member as it is dealt with lets the destructor call this
// again after a failed write_answers() or commit().
void FolderOutput::undo() {
  if (new_files_) new_files_->undo();
  if (!temporary_.empty()) files_.rmdir(temporary_.c_str());
  temporary_.clear();
  if (lock_fd_ >= 0) files_.close(lock_fd_);
  lock_fd_ = -1;
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) files_.rmdir(it->c_str());
  made_folders_.clear();
}

}  // namespace lettercross
