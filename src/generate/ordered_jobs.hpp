// Work items 0, 1, 2, ... done on several threads and handed on one by one in
// their own order, as soon as each and all before it are done: a run's
// output is the same for any number of threads and streams as it is made.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lettercross {

// make(i) -> Item runs on any thread, for each i once, and must depend on i
// alone. take(i, Item&&) -> bool runs on the calling thread in order; false
// stops the run (items after i are then never taken). With one job no thread
// is started. At most a few items per job wait to be taken, so memory stays
// bounded however many there are.
template <typename Item, typename Make, typename Take>
void run_ordered_jobs(std::size_t count, unsigned jobs, Make make, Take take) {
  if (jobs <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!take(i, make(i))) return;
    }
    return;
  }
  const std::size_t window = 4 * static_cast<std::size_t>(jobs);
  std::vector<std::optional<Item>> slots(window);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next_to_make = 0;
  std::size_t next_to_take = 0;
  bool stopping = false;

  const auto work = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || next_to_make >= count || next_to_make < next_to_take + window; });
      if (stopping || next_to_make >= count) return;
      const std::size_t i = next_to_make++;
      lock.unlock();
      Item item = make(i);
      lock.lock();
      slots[i % window].emplace(std::move(item));
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(work);

  for (std::size_t i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return slots[i % window].has_value(); });
    Item item = std::move(*slots[i % window]);
    slots[i % window].reset();
    ++next_to_take;
    changed.notify_all();
    lock.unlock();
    if (!take(i, std::move(item))) break;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  for (std::thread& worker : workers) worker.join();
}

}  // namespace lettercross
