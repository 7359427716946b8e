/*
 * Settles the thread count: a positive --jobs wins, then sysconf's online processor count, then 1.
 */
#include "app/job_count.hpp"

#include <unistd.h>

namespace lettercross {

unsigned job_count(const Options& options) {
  if (options.jobs > 0) return static_cast<unsigned>(options.jobs);
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<unsigned>(online) : 1u;
}

}  // namespace lettercross
