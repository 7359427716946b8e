/*
 * Keeps a file tree in a map from full path to node, so that file calls can be run, failed on cue
 * and checked afterwards without a disk. A call takes the mutex, brings a path it is given to one
 * normal form, asks fault_for whether a planned fault is due, and then checks and changes the
 * nodes. Its outcome goes into calls_, failures by way of fail. The checks come before the
 * changes, so a failed call leaves the nodes as they were. An open descriptor finds its file by
 * path, which is why a rename also rewrites the paths in open_.
 */
#include "files/memory_file_system.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lettercross {
namespace {

// The words used in the call log; an error not listed appears as its number.
std::string errno_name(int error) {
  switch (error) {
    case ENOSPC: return "ENOSPC";
    case EINTR: return "EINTR";
    case EACCES: return "EACCES";
    case ENOENT: return "ENOENT";
    case EEXIST: return "EEXIST";
    case EIO: return "EIO";
    case ENOTDIR: return "ENOTDIR";
    case EISDIR: return "EISDIR";
    case ENOTEMPTY: return "ENOTEMPTY";
    case EBADF: return "EBADF";
    case EWOULDBLOCK: return "EWOULDBLOCK";
    default: return std::to_string(error);
  }
}

}  // namespace

// The root has to stand from the start: check_new_entry looks up the parent, and for "/a" that is
// "/".
MemoryFileSystem::MemoryFileSystem() { nodes_["/"].folder = true; }
MemoryFileSystem::~MemoryFileSystem() = default;

// The one spelling used as a key, so that different spellings find the same node: "a/./b/../c/"
// becomes "/a/c". Relative paths count from the root, ".." at the root is dropped, and a path
// without parts is "/". It goes by the text alone, whether or not the parts exist.
std::string MemoryFileSystem::normal(const std::string& path) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string joined;
  for (const std::string& part : parts) joined += "/" + part;
  return joined.empty() ? "/" : joined;
}

// Expects a path from normal(), which has a leading slash: "/a/b" gives "/a", while "/a" and "/"
// give "/".
std::string MemoryFileSystem::parent_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The count of matching calls starts at 0 here, so calls made before the fault was added do not
// count towards its `nth`.
void MemoryFileSystem::add_fault(const Fault& fault) {
  const std::lock_guard<std::mutex> lock(mutex_);
  faults_.push_back({fault, 0});
}

void MemoryFileSystem::set_capacity(std::size_t bytes) {
  const std::lock_guard<std::mutex> lock(mutex_);
  capacity_ = bytes;
}

void MemoryFileSystem::set_read_only(const std::string& folder, bool read_only) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // operator[] makes a node for a path that has none, so add the folder before setting this.
  nodes_[normal(folder)].read_only = read_only;
}

// Marks each prefix that ends at a slash, then the whole path: "/a/b" marks "/a" and "/a/b". This
// is set-up for a test, so it meets no faults, checks no read-only folders and logs nothing.
void MemoryFileSystem::add_folder(const std::string& path) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::string at;
  const std::string full = normal(path);
  for (std::size_t start = 1; start <= full.size();) {
    std::size_t slash = full.find('/', start);
    if (slash == std::string::npos) slash = full.size();
    at = full.substr(0, slash);
    nodes_[at].folder = true;
    start = slash + 1;
  }
}

void MemoryFileSystem::add_file(const std::string& path, const std::string& content) {
  const std::string full = normal(path);
  // Done before the lock is taken: add_folder locks the same mutex, and a std::mutex locked twice
  // by one thread would hang. The capacity is not checked here, though the content counts in
  // used().
  add_folder(parent_of(full));
  const std::lock_guard<std::mutex> lock(mutex_);
  Node& node = nodes_[full];
  node.folder = false;
  node.content = content;
}

// An empty file gives an empty string; a missing path or a folder gives nullopt.
std::optional<std::string> MemoryFileSystem::file(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = nodes_.find(normal(path));
  if (found == nodes_.end() || found->second.folder) return std::nullopt;
  return found->second.content;
}

bool MemoryFileSystem::is_folder(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = nodes_.find(normal(path));
  return found != nodes_.end() && found->second.folder;
}

// The root is left out because it always stands, so a tree with nothing added gives an empty list.
std::vector<std::string> MemoryFileSystem::paths() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> all;
  for (const auto& [path, node] : nodes_) {
    if (path != "/") all.push_back(path);
  }
  return all;
}

std::vector<std::string> MemoryFileSystem::calls() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

// A test can compare this with 0 to see that the code under test closed all it opened.
std::size_t MemoryFileSystem::open_descriptors() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return open_.size();
}

// Finds the fault due for this call, the first added when several are. With nth 2 and times 3 it
// is due at the 2nd, 3rd and 4th matching call. The pointer leads into faults_, so it is to be
// used while the mutex is still held.
const MemoryFileSystem::Fault* MemoryFileSystem::fault_for(const std::string& call, const std::string& path) {
  const Fault* due = nullptr;
  for (ActiveFault& active : faults_) {
    if (active.fault.call != call || path.find(active.fault.path_part) == std::string::npos) continue;
    // Counted for each matching fault, even once another is due, so that one fault does not shift
    // the turn of the next.
    ++active.seen;
    if (due == nullptr && active.seen >= active.fault.nth && active.seen < active.fault.nth + active.fault.times) {
      due = &active.fault;
    }
  }
  return due;
}

// Ends a failed call: logs it, for example as "open /a = -1 EACCES", and returns -1. errno is set
// after the logging, which might change it. The caller holds the mutex.
int MemoryFileSystem::fail(const std::string& entry, int error) {
  calls_.push_back(entry + " = -1 " + errno_name(error));
  errno = error;
  return -1;
}

// Counts content only; names and folders take no room. Added up afresh at each call, so no running
// total has to be kept right by unlink, truncation or rename.
std::size_t MemoryFileSystem::used() const {
  std::size_t total = 0;
  for (const auto& [path, node] : nodes_) total += node.content.size();
  return total;
}

bool MemoryFileSystem::has_children(const std::string& folder) const {
  const std::string prefix = folder == "/" ? "/" : folder + "/";
  // The keys are sorted, so the first one not below "/a/" is a child of "/a" if there is one. The
  // slash in the prefix keeps a neighbour such as "/ab" from counting.
  auto next = nodes_.lower_bound(prefix);
  // For the root the prefix is "/" itself, so the search lands on the root's own node, which is
  // not its child.
  if (next != nodes_.end() && next->first == folder) ++next;
  return next != nodes_.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

// 0 when a new entry may be made at `path`, else the errno.
int MemoryFileSystem::check_new_entry(const std::string& path) {
  const auto parent = nodes_.find(parent_of(path));
  if (parent == nodes_.end()) return ENOENT;
  if (!parent->second.folder) return ENOTDIR;
  if (parent->second.read_only) return EACCES;
  return 0;
}

int MemoryFileSystem::open(const char* path_text, int flags, mode_t mode) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "open " + path;
  // Asked before the tree is looked at, so a planned error wins over what the nodes would give and
  // no file is made.
  if (const Fault* fault = fault_for("open", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  auto found = nodes_.find(path);
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  if (found == nodes_.end()) {
    // The parent is looked at only to tell the two errors apart: a path below a file is ENOTDIR,
    // any other missing path ENOENT.
    if ((flags & O_CREAT) == 0) return fail(entry, check_new_entry(path) == ENOTDIR ? ENOTDIR : ENOENT);
    if (const int error = check_new_entry(path); error != 0) return fail(entry, error);
    Node node;
    node.mode = mode;
    found = nodes_.emplace(path, node).first;
  } else {
    if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) return fail(entry, EEXIST);
    if (found->second.folder && writing) return fail(entry, EISDIR);
    if (!found->second.folder && (flags & O_DIRECTORY) != 0) return fail(entry, ENOTDIR);
    if (!found->second.folder && (flags & O_TRUNC) != 0 && writing) found->second.content.clear();
  }
  // Numbers only go up and are not handed out again, so using a closed descriptor gives EBADF
  // instead of reaching a file opened later.
  const int fd = next_fd_++;
  open_[fd] = OpenFile{path, flags, 0};
  calls_.push_back(entry + " = " + std::to_string(fd));
  return fd;
}

int MemoryFileSystem::close(int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = open_.find(fd);
  if (found == open_.end()) return fail("close " + std::to_string(fd), EBADF);
  // The path is copied out now because erasing the entry below ends the life of `found`.
  const std::string entry = "close " + found->second.path;
  const auto held = locks_.find(found->second.path);
  // Only the descriptor that holds the lock gives it up; closing another one on the same path
  // leaves it held.
  if (held != locks_.end() && held->second == fd) locks_.erase(held);
  open_.erase(found);
  // As close(2): the descriptor is gone even when an error is reported.
  if (const Fault* fault = fault_for("close", entry.substr(6)); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  calls_.push_back(entry);
  return 0;
}

// Serves read and pread. Without `offset` it reads at the descriptor's own position and moves it
// on; with one, the position is neither used nor changed.
ssize_t MemoryFileSystem::read_at(int fd, void* buffer, std::size_t size, std::optional<off_t> offset,
                                  const char* call) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = open_.find(fd);
  if (found == open_.end()) return fail(std::string(call) + " " + std::to_string(fd), EBADF);
  OpenFile& file = found->second;
  const std::string entry = std::string(call) + " " + file.path;
  const Fault* fault = fault_for(call, file.path);
  if (fault != nullptr && fault->error != 0) return fail(entry, fault->error);
  const auto node = nodes_.find(file.path);
  if (node == nodes_.end()) return fail(entry, EBADF);
  if (node->second.folder) return fail(entry, EISDIR);
  const off_t at = offset ? *offset : file.offset;
  const std::string& content = node->second.content;
  // With 10 bytes of content, 4 asked for at position 8 give 2, and at position 10 or beyond give
  // 0, the end of the file.
  std::size_t count = at >= static_cast<off_t>(content.size()) ? 0 : std::min(size, content.size() - static_cast<std::size_t>(at));
  // A fault without an error shortens the read instead, so that the caller's loop for short counts
  // is put to the test.
  if (fault != nullptr) count = std::min(count, fault->most_bytes);
  if (count > 0) std::memcpy(buffer, content.data() + at, count);
  if (!offset) file.offset += static_cast<off_t>(count);
  calls_.push_back(entry + " " + std::to_string(count));
  return static_cast<ssize_t>(count);
}

// Serves write and pwrite in the same way as read_at. The count can come out smaller than asked
// for, through a fault or a disk that is nearly full, so callers have to go on with the rest as
// write_all does.
ssize_t MemoryFileSystem::write_at(int fd, const void* data, std::size_t size, std::optional<off_t> offset,
                                   const char* call) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = open_.find(fd);
  if (found == open_.end()) return fail(std::string(call) + " " + std::to_string(fd), EBADF);
  OpenFile& file = found->second;
  const std::string entry = std::string(call) + " " + file.path;
  if ((file.flags & O_ACCMODE) == O_RDONLY) return fail(entry, EBADF);
  const Fault* fault = fault_for(call, file.path);
  if (fault != nullptr && fault->error != 0) return fail(entry, fault->error);
  const auto node = nodes_.find(file.path);
  if (node == nodes_.end()) return fail(entry, EBADF);
  std::string& content = node->second.content;
  off_t at = offset ? *offset : file.offset;
  // With O_APPEND a plain write goes to the present end, wherever the descriptor stood, so two
  // descriptors appending to one file do not overwrite each other.
  if (!offset && (file.flags & O_APPEND) != 0) at = static_cast<off_t>(content.size());
  std::size_t count = size;
  // A cap of 0 makes write return 0, which write_all reports as ENOSPC.
  if (fault != nullptr) count = std::min(count, fault->most_bytes);
  const std::size_t end = static_cast<std::size_t>(at) + count;
  // Only bytes past the present end need room, so writing over old content works on a full disk
  // too.
  const std::size_t growth = end > content.size() ? end - content.size() : 0;
  const std::size_t free = capacity_ > used() ? capacity_ - used() : 0;
  if (growth > free) {
    if (free == 0 && count > 0) return fail(entry, ENOSPC);
    // Takes what still fits: 10 bytes appended with 6 free grow the file by 10, 4 too many, so 6
    // are written. The next write finds nothing free and fails with ENOSPC.
    count -= growth - free;
  }
  // resize fills with zero bytes, so a gap between the old end and a later position reads as
  // zeros.
  if (static_cast<std::size_t>(at) + count > content.size()) content.resize(static_cast<std::size_t>(at) + count);
  if (count > 0) std::memcpy(content.data() + at, data, count);
  if (!offset) file.offset = at + static_cast<off_t>(count);
  calls_.push_back(entry + " " + std::to_string(count));
  return static_cast<ssize_t>(count);
}

ssize_t MemoryFileSystem::read(int fd, void* buffer, std::size_t size) {
  return read_at(fd, buffer, size, std::nullopt, "read");
}
ssize_t MemoryFileSystem::pread(int fd, void* buffer, std::size_t size, off_t offset) {
  return read_at(fd, buffer, size, offset, "pread");
}
ssize_t MemoryFileSystem::write(int fd, const void* data, std::size_t size) {
  return write_at(fd, data, size, std::nullopt, "write");
}
ssize_t MemoryFileSystem::pwrite(int fd, const void* data, std::size_t size, off_t offset) {
  return write_at(fd, data, size, offset, "pwrite");
}

// There is nothing to flush, but the log entry lets a test check that a file was synced before it
// was renamed.
int MemoryFileSystem::fsync(int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = open_.find(fd);
  if (found == open_.end()) return fail("fsync " + std::to_string(fd), EBADF);
  const std::string entry = "fsync " + found->second.path;
  if (const Fault* fault = fault_for("fsync", found->second.path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::access(const char* path_text, int how) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "access " + path;
  if (const Fault* fault = fault_for("access", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto found = nodes_.find(path);
  if (found == nodes_.end()) return fail(entry, ENOENT);
  // Only W_OK is weighed, against the read_only mark of the path itself; the mode given when the
  // node was made plays no part.
  if ((how & W_OK) != 0 && found->second.read_only) return fail(entry, EACCES);
  calls_.push_back(entry);
  return 0;
}

// No symbolic links are kept here, so both calls give the same answer. An lstat is therefore
// logged as "stat", and a fault has to be set for "stat" to reach it.
int MemoryFileSystem::lstat(const char* path_text, struct stat* info) { return stat(path_text, info); }

int MemoryFileSystem::stat(const char* path_text, struct stat* info) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "stat " + path;
  if (const Fault* fault = fault_for("stat", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto found = nodes_.find(path);
  if (found == nodes_.end()) {
    const auto parent = nodes_.find(parent_of(path));
    // Tells a path below a file (ENOTDIR) from one that is just missing. make_folders relies on
    // this: after ENOENT it makes the folder, after any other error it stops.
    return fail(entry, parent != nodes_.end() && !parent->second.folder ? ENOTDIR : ENOENT);
  }
  *info = {};
  info->st_mode = (found->second.folder ? S_IFDIR : S_IFREG) | found->second.mode;
  info->st_size = static_cast<off_t>(found->second.content.size());
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::mkdir(const char* path_text, mode_t mode) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "mkdir " + path;
  if (const Fault* fault = fault_for("mkdir", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  // Looked at before the parent, so an existing path is EEXIST even in a read-only folder.
  if (nodes_.count(path) != 0) return fail(entry, EEXIST);
  if (const int error = check_new_entry(path); error != 0) return fail(entry, error);
  Node node;
  node.folder = true;
  node.mode = mode;
  nodes_[path] = node;
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::rmdir(const char* path_text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "rmdir " + path;
  if (const Fault* fault = fault_for("rmdir", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto found = nodes_.find(path);
  if (found == nodes_.end()) return fail(entry, ENOENT);
  if (!found->second.folder) return fail(entry, ENOTDIR);
  if (has_children(path)) return fail(entry, ENOTEMPTY);
  // Taking an entry away changes the folder above it, so the parent's read_only mark decides, not
  // that of the folder removed.
  if (nodes_[parent_of(path)].read_only) return fail(entry, EACCES);
  nodes_.erase(found);
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::unlink(const char* path_text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "unlink " + path;
  if (const Fault* fault = fault_for("unlink", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto found = nodes_.find(path);
  if (found == nodes_.end()) return fail(entry, ENOENT);
  // Folders go through rmdir instead, which also checks that they are empty.
  if (found->second.folder) return fail(entry, EISDIR);
  if (nodes_[parent_of(path)].read_only) return fail(entry, EACCES);
  nodes_.erase(found);
  calls_.push_back(entry);
  return 0;
}

// Serves both renames. It takes the mutex itself, so a caller must not hold it. Faults match on
// `call` and on the old path, not the new one.
int MemoryFileSystem::rename_locked(const char* from_text, const char* to_text, bool replace, const char* call) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string from = normal(from_text);
  const std::string to = normal(to_text);
  const std::string entry = std::string(call) + " " + from + " " + to;
  if (const Fault* fault = fault_for(call, from); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto source = nodes_.find(from);
  if (source == nodes_.end()) return fail(entry, ENOENT);
  // A rename takes an entry out of one folder and puts it into another, so both must be writable:
  // the old parent is checked here, the new one by check_new_entry.
  if (nodes_[parent_of(from)].read_only) return fail(entry, EACCES);
  if (const int error = check_new_entry(to); error != 0) return fail(entry, error);
  const auto target = nodes_.find(to);
  if (target != nodes_.end()) {
    if (!replace) return fail(entry, EEXIST);
    // A file replaces only a file, and a folder only an empty folder.
    if (target->second.folder != source->second.folder) return fail(entry, source->second.folder ? ENOTDIR : EISDIR);
    if (target->second.folder && has_children(to)) return fail(entry, ENOTEMPTY);
    nodes_.erase(target);
  }
  // The node and, for a folder, everything under it.
  std::map<std::string, Node> moved;
  // The closing slash limits the move to what lies inside: renaming "/a" to "/b" turns "/a/x" into
  // "/b/x" and leaves "/ab" alone.
  const std::string prefix = from + "/";
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    if (it->first == from || it->first.compare(0, prefix.size(), prefix) == 0) {
      // A key cannot be changed inside the map, so each node is taken out here and put back under
      // its new path once the walk is done.
      moved[to + it->first.substr(from.size())] = it->second;
      it = nodes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [path, node] : moved) nodes_[path] = node;
  for (auto& [fd, file] : open_) {
    // Reads and writes look the node up by this path, so without the change a descriptor opened
    // before the rename would lose its file.
    if (file.path == from || file.path.compare(0, prefix.size(), prefix) == 0) file.path = to + file.path.substr(from.size());
  }
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::rename_no_replace(const char* from, const char* to) {
  return rename_locked(from, to, false, "rename_no_replace");
}

int MemoryFileSystem::rename(const char* from, const char* to) { return rename_locked(from, to, true, "rename"); }

int MemoryFileSystem::lock(int fd) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = open_.find(fd);
  if (found == open_.end()) return fail("lock " + std::to_string(fd), EBADF);
  const std::string entry = "lock " + found->second.path;
  const auto held = locks_.find(found->second.path);
  // The lock belongs to a descriptor, as with flock: a second one on the same path is refused even
  // within one process, while the holder may ask again.
  if (held != locks_.end() && held->second != fd) return fail(entry, EWOULDBLOCK);
  locks_[found->second.path] = fd;
  calls_.push_back(entry);
  return 0;
}

int MemoryFileSystem::list_folder(const char* path_text, std::vector<std::string>& names) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::string path = normal(path_text);
  const std::string entry = "list " + path;
  // The fault goes by the name "list_folder", although the log entry starts with "list".
  if (const Fault* fault = fault_for("list_folder", path); fault != nullptr && fault->error != 0) {
    return fail(entry, fault->error);
  }
  const auto found = nodes_.find(path);
  if (found == nodes_.end()) return fail(entry, ENOENT);
  if (!found->second.folder) return fail(entry, ENOTDIR);
  names.clear();
  const std::string prefix = path == "/" ? "/" : path + "/";
  for (auto it = nodes_.lower_bound(prefix); it != nodes_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it) {
    const std::string rest = it->first.substr(prefix.size());
    // Direct children only: listing "/a", the key "/a/x/y" leaves "x/y" and is passed over. The
    // rest is empty for the root's own node when the root is listed.
    if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(rest);
  }
  // Like a real folder: in no order a caller may count on.
  std::reverse(names.begin(), names.end());
  calls_.push_back(entry);
  return 0;
}

}  // namespace lettercross
