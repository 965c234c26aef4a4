#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace Engine {
namespace {

TEST(MainThreadQueue, WorkPostedWhilePumpingWaitsForTheNextPump) {
  MainThreadQueue queue;
  std::vector<int> ran;
  EXPECT_EQ(queue.Pump(), 0u);
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(2); });
  });
  EXPECT_EQ(queue.Pump(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(queue.Pump(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.Pump(), 0u);
}

TEST(MainThreadQueue, NothingPostedFromAnotherThreadIsLeftBehind) {
  // The main thread pumps while a worker posts; once the worker is done, one
  // more pump must find whatever is left.
  MainThreadQueue queue;
  constexpr int kPosts = 20000;
  int ran = 0;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kPosts; ++i) queue.Post([&ran] { ++ran; });
    done.store(true);
  });
  while (!done.load()) queue.Pump();
  worker.join();
  queue.Pump();
  EXPECT_EQ(ran, kPosts);
}

}  // namespace
}  // namespace Engine
