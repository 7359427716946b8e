#include "generate/ordered_jobs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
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

}  // namespace
}  // namespace lettercross
