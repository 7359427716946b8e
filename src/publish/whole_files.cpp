#include "publish/whole_files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "files/files.hpp"

namespace lettercross {
namespace {

std::string reason(int error) {
  switch (error) {
    case ENOENT: return "no such folder";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC: return "the disk is full";
    case EFBIG: return "the file size limit is reached";
    case EROFS: return "a read-only file system";
    case EISDIR: return "a folder, not a file";
    case ENOTDIR: return "a part of the path is not a folder";
    default: return std::strerror(error);
  }
}

// The permissions a new file gets from the user's umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace {

// Ctrl+C, SIGTERM, SIGHUP and SIGQUIT wait while the files are written: the
// program then ends by the signal with every file renamed or taken away,
// never with a temporary file left beside them.
class HeldStopSignals {
 public:
  HeldStopSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal_number);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~HeldStopSignals() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

std::string write_whole_files(const std::vector<WholeFile>& files) {
  const HeldStopSignals held;
  std::vector<std::string> temporaries;
  const auto fail = [&](const std::string& path, int error) {
    for (const std::string& temporary : temporaries) ::unlink(temporary.c_str());
    return path + ": " + reason(error);
  };
  const mode_t mode = new_file_mode();
  for (const WholeFile& file : files) {
    // A target that is a folder would only fail at the rename.
    struct stat target;
    if (::stat(file.path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return fail(file.path, EISDIR);
    std::string name = path_in(parent_folder(file.path), "." + last_part(file.path) + ".XXXXXX");
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return fail(file.path, errno);
    temporaries.push_back(name);
    int error = write_all(real_file_system(), fd, file.bytes);
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return fail(file.path, error);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      const int error = errno;
      temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<long>(i));
      return fail(files[i].path, error);
    }
  }
  // The renames themselves are made lasting by syncing the folders.
  for (const WholeFile& file : files) sync_folder(real_file_system(), parent_folder(file.path));
  return "";
}

}  // namespace lettercross
