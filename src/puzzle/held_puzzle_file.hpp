// The dialogue's puzzle file, open from the reading to the end of the run.
// Each later step opens it by name again, and must find this very file: a
// name swapped for a symbolic link or another file since the reading is
// refused, never written. Held, the file is also locked, so that a second
// dialogue on it is refused instead of cutting the first one's reports.
#pragma once

#include <string>

#include "console/regular_file.hpp"

namespace lettercross {

class HeldPuzzleFile {
 public:
  // Opens and locks the file; throws FileFailure at the reading's open (64
  // for a name that cannot name a file, 75 when another run holds it).
  explicit HeldPuzzleFile(const std::string& file_name);
  ~HeldPuzzleFile();
  HeldPuzzleFile(const HeldPuzzleFile&) = delete;
  HeldPuzzleFile& operator=(const HeldPuzzleFile&) = delete;

  int fd() const { return file_.fd; }
  const FileIdentity& identity() const { return file_.identity; }

 private:
  OpenedFile file_;
};

}  // namespace lettercross
