#include "jobs/ordered_jobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lettercross {
namespace {

// Items whose making takes uneven time, so that threads finish out of order.
std::string make_item(std::size_t i) {
  std::string text = std::to_string(i);
  for (std::size_t k = 0; k < (i * 7919) % 2000; ++k) text.push_back(static_cast<char>('a' + k % 26));
  return text;
}

TEST(OrderedJobs, EveryItemIsTakenOnceInOrderForAnyNumberOfJobs) {
  // Counts around the batch and window sizes, and one far above them.
  for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 129u, 3001u}) {
    for (const unsigned jobs : {1u, 2u, 3u, 7u}) {
      std::vector<std::size_t> taken;
      run_ordered_jobs<std::string>(count, jobs, make_item, [&](std::size_t i, std::string&& item) {
        EXPECT_EQ(item, make_item(i));
        taken.push_back(i);
        return true;
      });
      ASSERT_EQ(taken.size(), count) << count << " items, " << jobs << " jobs";
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(taken[i], i);
    }
  }
}

TEST(OrderedJobs, AFalseTakeStopsTheRunThere) {
  for (const unsigned jobs : {1u, 2u, 5u}) {
    std::vector<std::size_t> taken;
    std::atomic<std::size_t> made{0};
    run_ordered_jobs<std::string>(
        100000, jobs,
        [&](std::size_t i) {
          ++made;
          return make_item(i);
        },
        [&](std::size_t i, std::string&&) {
          taken.push_back(i);
          return i < 40;
        });
    ASSERT_EQ(taken.size(), 41u) << jobs << " jobs";
    EXPECT_EQ(taken.back(), 40u);
    // Workers stop too, a window ahead at most, instead of making every item.
    EXPECT_LT(made.load(), 2000u) << jobs << " jobs";
  }
}

TEST(OrderedStream, TakesEveryItemOnceInOrderWithTheInputsReadOneAtATime) {
  for (const std::size_t count : {0u, 1u, 2u, 9u, 129u, 3001u}) {
    for (const unsigned jobs : {1u, 2u, 3u}) {
      std::size_t read = 0;
      std::atomic<int> reading{0};
      std::vector<std::string> taken;
      run_ordered_stream<std::size_t, std::string>(
          jobs,
          [&](std::size_t& input) {
            EXPECT_EQ(++reading, 1) << "next is never called on two threads at once";
            const bool more = read < count;
            if (more) input = read++;
            --reading;
            return more;
          },
          [](std::size_t&& input) { return make_item(input); },
          [&](std::string&& item) {
            taken.push_back(item);
            return true;
          });
      ASSERT_EQ(taken.size(), count) << count << " items, " << jobs << " jobs";
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(taken[i], make_item(i));
    }
  }
}

// Two items, two jobs: each goes to a thread of its own, as the first
// batches hold one item each. The first item is made only once the second
// is being made too, which one thread making both could never see.
TEST(OrderedStream, TwoItemsAreMadeOnTwoThreadsAtOnce) {
  for (const bool known_count : {false, true}) {
    std::mutex mutex;
    std::condition_variable changed;
    bool second_started = false;
    bool met = false;
    const auto make = [&](std::size_t i) {
      std::unique_lock<std::mutex> lock(mutex);
      if (i == 1) {
        second_started = true;
        changed.notify_all();
      } else {
        met = changed.wait_for(lock, std::chrono::seconds(10), [&] { return second_started; });
      }
      return i;
    };
    std::vector<std::size_t> taken;
    if (known_count) {
      run_ordered_jobs<std::size_t>(2, 2, make, [&](std::size_t, std::size_t&& item) {
        taken.push_back(item);
        return true;
      });
    } else {
      std::size_t read = 0;
      run_ordered_stream<std::size_t, std::size_t>(
          2,
          [&](std::size_t& input) {
            if (read == 2) return false;
            input = read++;
            return true;
          },
          [&](std::size_t&& input) { return make(input); },
          [&](std::size_t&& item) {
            taken.push_back(item);
            return true;
          });
    }
    EXPECT_TRUE(met) << (known_count ? "known count" : "stream");
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1}));
  }
}

TEST(OrderedStream, AFalseTakeStopsTheReadingToo) {
  std::size_t read = 0;
  std::size_t taken = 0;
  run_ordered_stream<std::size_t, std::size_t>(
      2,
      [&](std::size_t& input) {
        input = read++;
        return true;  // an endless stream
      },
      [](std::size_t&& input) { return input; },
      [&](std::size_t&& item) {
        ++taken;
        return item < 100;
      });
  EXPECT_EQ(taken, 101u);
  EXPECT_LT(read, 2000u) << "read ahead by a window at most";
}

}  // namespace
}  // namespace lettercross
