// Work items done on several threads and handed on one by one in their own
// order, as soon as each and all before it are done: a run's output is the
// same for any number of threads and streams as it is made. --generate makes
// its puzzles this way, --check its verdicts.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lettercross {

// Items from a stream whose length is not known beforehand: next(Input&) ->
// bool gives the next input, or false at the end; it is called in order and
// never on two threads at once (under the run's lock), so it may read a file.
// make(Input&&) -> Item runs on any thread, for each input once, and must
// depend on its input alone. take(Item&&) -> bool runs on the calling thread
// in order; false stops the run (nothing after it is taken, and next is not
// called again). With one job no thread is started. At most a window of
// items per job is read ahead or waits to be taken, so memory stays bounded
// however many there are.
//
// An item may take only tens of microseconds to make, so the threads meet as
// seldom as they can: a worker claims a batch of consecutive inputs and hands
// their items over under one lock, the caller takes every item ready in one
// go, and each side wakes the other only when it waits. Batches start at one
// input, so that two items already go to two threads, and grow to eight as
// the run goes on.
namespace ordered_jobs_detail {

// `known_count` is the number of inputs when known beforehand, else 0.
template <typename Input, typename Item, typename Next, typename Make, typename Take>
void run(unsigned jobs, std::size_t known_count, Next next, Make make, Take take) {
  if (jobs <= 1) {
    for (Input input; next(input); input = Input()) {
      if (!take(make(std::move(input)))) return;
    }
    return;
  }
  constexpr std::size_t kLargestBatch = 8;
  const std::size_t window = 8 * kLargestBatch * static_cast<std::size_t>(jobs);
  std::vector<std::optional<Item>> slots(window);
  std::mutex mutex;
  std::condition_variable made_one;
  std::condition_variable room_made;
  std::size_t next_to_make = 0;
  std::size_t next_to_take = 0;
  bool inputs_ended = false;
  bool taker_waits = false;
  int workers_waiting = 0;
  bool stopping = false;

  const auto work = [&] {
    std::vector<Input> inputs;
    std::vector<Item> batch;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      ++workers_waiting;
      room_made.wait(lock, [&] { return stopping || inputs_ended || next_to_make < next_to_take + window; });
      --workers_waiting;
      if (stopping || inputs_ended) return;
      const std::size_t first = next_to_make;
      const std::size_t grown = std::max<std::size_t>(1, first / (4 * static_cast<std::size_t>(jobs)));
      const std::size_t room = next_to_take + window - first;
      std::size_t wanted = std::min({kLargestBatch, grown, room});
      if (known_count > first) wanted = std::min(wanted, (known_count - first + jobs - 1) / jobs);
      inputs.clear();
      while (inputs.size() < wanted) {
        inputs.emplace_back();
        if (!next(inputs.back())) {
          inputs.pop_back();
          inputs_ended = true;
          break;
        }
      }
      next_to_make = first + inputs.size();
      if (inputs_ended) {
        // The taker may wait for an item that will never come.
        room_made.notify_all();
        if (taker_waits) made_one.notify_one();
      }
      if (inputs.empty()) return;
      lock.unlock();
      batch.clear();
      for (Input& input : inputs) batch.push_back(make(std::move(input)));
      lock.lock();
      for (std::size_t k = 0; k < batch.size(); ++k) slots[(first + k) % window].emplace(std::move(batch[k]));
      if (taker_waits && first <= next_to_take && next_to_take < first + batch.size()) made_one.notify_one();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(work);

  std::vector<Item> ready;
  bool going = true;
  while (going) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      taker_waits = true;
      made_one.wait(lock, [&] {
        return slots[next_to_take % window].has_value() || (inputs_ended && next_to_take == next_to_make);
      });
      taker_waits = false;
      if (!slots[next_to_take % window].has_value()) break;  // every item taken
      ready.clear();
      for (std::optional<Item>* slot = &slots[next_to_take % window]; slot->has_value();
           slot = &slots[next_to_take % window]) {
        ready.push_back(std::move(**slot));
        slot->reset();
        ++next_to_take;
      }
      if (workers_waiting > 0) room_made.notify_all();
    }
    for (std::size_t k = 0; going && k < ready.size(); ++k) going = take(std::move(ready[k]));
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  room_made.notify_all();
  for (std::thread& worker : workers) worker.join();
}

}  // namespace ordered_jobs_detail

template <typename Input, typename Item, typename Next, typename Make, typename Take>
void run_ordered_stream(unsigned jobs, Next next, Make make, Take take) {
  ordered_jobs_detail::run<Input, Item>(jobs, 0, next, make, take);
}

// Items 0, 1, ... count - 1: make(i) -> Item, take(i, Item&&) -> bool, as
// run_ordered_stream; batches also shrink toward the end of the run, so
// that its last items are spread over the threads too.
template <typename Item, typename Make, typename Take>
void run_ordered_jobs(std::size_t count, unsigned jobs, Make make, Take take) {
  struct Numbered {
    std::size_t index = 0;
    std::optional<Item> item;
  };
  std::size_t next_index = 0;
  ordered_jobs_detail::run<std::size_t, Numbered>(
      count <= 1 ? 1 : jobs, count,
      [&](std::size_t& index) {
        if (next_index >= count) return false;
        index = next_index++;
        return true;
      },
      [&](std::size_t&& index) { return Numbered{index, make(index)}; },
      [&](Numbered&& numbered) { return take(numbered.index, std::move(*numbered.item)); });
}

}  // namespace lettercross
