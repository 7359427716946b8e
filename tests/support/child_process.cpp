/*
 * Carries a check's verdict from a forked child back to the parent through a pipe. The other two
 * functions change the calling process itself, so they belong in a body given to run_in_child;
 * mounting has to come before become_nobody, which gives up root.
 */
#include "support/child_process.hpp"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace lettercross {

std::string run_in_child(const std::function<std::string()>& body) {
  int verdict_pipe[2];
  if (::pipe(verdict_pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(verdict_pipe[0]);
    std::string verdict;
    try {
      verdict = body();
    } catch (...) {
      verdict = "unexpected exception in the child";
    }
    if (!verdict.empty()) {
      if (::write(verdict_pipe[1], verdict.data(), verdict.size()) < 0) verdict.clear();
    }
    ::_exit(0);
  }
  ::close(verdict_pipe[1]);
  std::string verdict;
  char buffer[256];
  // Reading ends when the child's exit closes the last write end. It comes before waitpid because
  // a verdict larger than the pipe holds would block the child in write.
  for (ssize_t got; (got = ::read(verdict_pipe[0], buffer, sizeof buffer)) > 0;) {
    verdict.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(verdict_pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child did not exit normally";
  return verdict;
}

bool become_nobody() {
  constexpr uid_t kNobody = 65534;
  // Groups go first: after setresuid the process may no longer change them.
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

bool mount_small_disk(const std::string& folder, int kilobytes) {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "size=" + std::to_string(kilobytes) + "k";
  return ::mount("lettercross-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace lettercross
