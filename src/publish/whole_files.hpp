// Files written whole or not at all: each goes first to a temporary file
// beside its target (same folder, so the rename cannot cross file
// systems), is synced, and only when every one is written are they renamed
// onto their names. On any error the temporaries are removed and no target
// is touched. The stop signals wait until the files are renamed or removed.
#pragma once

#include <string>
#include <vector>

namespace lettercross {

struct WholeFile {
  std::string path;
  std::string bytes;
};

// "" when every file was written, else "PATH: reason" in plain words.
std::string write_whole_files(const std::vector<WholeFile>& files);

}  // namespace lettercross
