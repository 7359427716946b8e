// Runs a check in a child process, for the tests that need what a process
// can do only to itself: drop root, or mount a small file system of its own.
#pragma once

#include <functional>
#include <string>

namespace lettercross {

// Runs `body` in a forked child; its return value is the child's verdict.
// Returns "" when the child said "" and exited, else what went wrong.
std::string run_in_child(const std::function<std::string()>& body);

// In the child: becomes the unprivileged user nobody, for whom permission
// bits count. Returns false when that is not possible.
bool become_nobody();

// In the child: mounts a tmpfs of `kilobytes` at `folder` in a private mount
// namespace. Returns false when that is not possible (not root, no
// namespaces).
bool mount_small_disk(const std::string& folder, int kilobytes);

}  // namespace lettercross
