/*
 * Turns errno values into the program's failure codes and, for some failed opens, a few plain
 * words; fail_file throws what the caller picked. open_failure_code settles the errors that mean
 * something special for an open, looking at the path again where errno is ambiguous, and hands the
 * rest to io_failure_code. No state is kept: errno comes in as a parameter, so the stat calls made
 * here cannot disturb it.
 */
#include "console/file_errors.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "console/program_end.hpp"

namespace lettercross {
namespace {

// stat follows symbolic links, so a link to a folder counts; a failed stat gives false.
bool is_folder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A socket cannot be opened at all (ENXIO), yet it is there.
bool is_something_else_than_a_file(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/a.txt" the substr below would give "", which stat cannot find.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

int io_failure_code(int error) {
  switch (error) {
    case ENOSPC: case EDQUOT: case EFBIG: return kDiskFull;
    case EACCES: case EPERM: case EISDIR: case ETXTBSY: case EBADF: return kAccessDenied;
    case EROFS: return kWriteProtected;
    case EMFILE: case ENFILE: return kTooManyFiles;
    case ENXIO: case ENODEV: case ENOMEDIUM: return kDriveNotReady;
    case EIO: return kMediaError;
    default: return kDeviceFailure;
  }
}

int open_failure_code(int error, const std::string& path) {
  switch (error) {
    // For "a/b.txt", an existing folder a gives 53, a missing one 76.
    case ENOENT: return is_folder(folder_of(path)) ? kFileNotFound : kPathNotFound;
    case ENOTDIR: case ELOOP: return kPathNotFound;
    case ENAMETOOLONG: return kBadFileName;
    // Gives 75 while stat still finds something irregular there, otherwise 71.
    case ENXIO: return is_something_else_than_a_file(path) ? kNotARegularFile : kDriveNotReady;
    default: return io_failure_code(error);
  }
}

const char* not_a_regular_file_reason(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder, not a regular file";
  if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  return "not a regular file";
}

const char* open_failure_reason(int error, const std::string& path) {
  switch (error) {
    case EACCES: case EPERM: return "permission denied";
    case EISDIR: return "a folder, not a regular file";
    case ENXIO: {
      struct stat status {};
      // The path may have vanished since the open failed; then the code stands alone.
      if (::stat(path.c_str(), &status) == 0) return not_a_regular_file_reason(status.st_mode);
      return "";
    }
    default: return "";
  }
}

void fail_file(int code, int location, const char* reason) { throw FileFailure{code, location, reason}; }

}  // namespace lettercross
