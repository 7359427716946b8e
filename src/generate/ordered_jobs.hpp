// Work items 0, 1, 2, ... done on several threads and handed on one by one in
// their own order, as soon as each and all before it are done: a run's
// output is the same for any number of threads and streams as it is made.
#pragma once

#include <algorithm>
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
// is started. At most a window of items per job waits to be taken, so memory
// stays bounded however many there are.
//
// An item may take only tens of microseconds to make, so the threads meet as
// seldom as they can: a worker claims a batch of consecutive items and hands
// them over under one lock, the caller takes every item ready in one go, and
// each side wakes the other only when it waits.
template <typename Item, typename Make, typename Take>
void run_ordered_jobs(std::size_t count, unsigned jobs, Make make, Take take) {
  if (jobs <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!take(i, make(i))) return;
    }
    return;
  }
  constexpr std::size_t kBatch = 8;
  const std::size_t window = 8 * kBatch * static_cast<std::size_t>(jobs);
  std::vector<std::optional<Item>> slots(window);
  std::mutex mutex;
  std::condition_variable made_one;
  std::condition_variable room_made;
  std::size_t next_to_make = 0;
  std::size_t next_to_take = 0;
  bool taker_waits = false;
  int workers_waiting = 0;
  bool stopping = false;

  const auto work = [&] {
    std::vector<Item> batch;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      ++workers_waiting;
      room_made.wait(lock, [&] {
        return stopping || next_to_make >= count || next_to_make + kBatch <= next_to_take + window;
      });
      --workers_waiting;
      if (stopping || next_to_make >= count) return;
      const std::size_t first = next_to_make;
      const std::size_t end = std::min(count, first + kBatch);
      next_to_make = end;
      lock.unlock();
      batch.clear();
      for (std::size_t i = first; i < end; ++i) batch.push_back(make(i));
      lock.lock();
      for (std::size_t i = first; i < end; ++i) slots[i % window].emplace(std::move(batch[i - first]));
      if (taker_waits && first <= next_to_take && next_to_take < end) made_one.notify_one();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(work);

  std::vector<Item> ready;
  bool going = true;
  while (going && next_to_take < count) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      taker_waits = true;
      made_one.wait(lock, [&] { return slots[next_to_take % window].has_value(); });
      taker_waits = false;
      ready.clear();
      for (std::optional<Item>* slot = &slots[next_to_take % window]; next_to_take < count && slot->has_value();
           slot = &slots[next_to_take % window]) {
        ready.push_back(std::move(**slot));
        slot->reset();
        ++next_to_take;
      }
      if (workers_waiting > 0) room_made.notify_all();
    }
    const std::size_t first = next_to_take - ready.size();
    for (std::size_t k = 0; going && k < ready.size(); ++k) going = take(first + k, std::move(ready[k]));
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  room_made.notify_all();
  for (std::thread& worker : workers) worker.join();
}

}  // namespace lettercross
