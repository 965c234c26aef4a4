#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/SpriteCollection.h"

namespace Engine {
namespace {

std::shared_ptr<const SpriteCollection> Made(const std::string& name) {
  return std::make_shared<SpriteCollection>(name, std::vector{SpriteDefinition::Centered("icon", 10, 10)});
}

// Collections named here are dropped again, whatever the test left them as.
class SpriteCollectionLoaders : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : {"Lazy", "Other", "Broken"}) SpriteCollection::Unregister(name);
  }
};

TEST_F(SpriteCollectionLoaders, ALoaderRunsOnceOnTheFirstLookupAndOutsideTheRegistryLock) {
  SpriteCollection::Register(Made("Other"));
  int calls = 0;
  std::shared_ptr<const SpriteCollection> seenFromInside;
  SpriteCollection::RegisterLoader("Lazy", [&] {
    ++calls;
    // A loader may ask for other names: it does not run under the lock.
    seenFromInside = SpriteCollection::Get("Other");
    return Made("Lazy");
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(SpriteCollection::Get("Unknown"), nullptr);
  EXPECT_EQ(calls, 0);

  const auto first = SpriteCollection::Get("Lazy");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->Find("icon"), nullptr);
  EXPECT_EQ(seenFromInside, SpriteCollection::Get("Other"));
  EXPECT_EQ(SpriteCollection::Get("Lazy"), first);
  EXPECT_EQ(calls, 1);
}

// A loader that makes nothing leaves the name with what it held before the
// loader came, and is not asked again.
TEST_F(SpriteCollectionLoaders, ALoaderThatMakesNothingLeavesTheEarlierAnswer) {
  const auto earlier = Made("Lazy");
  SpriteCollection::Register(earlier);
  int calls = 0;
  auto nothing = [&] {
    ++calls;
    return std::shared_ptr<const SpriteCollection>();
  };
  SpriteCollection::RegisterLoader("Lazy", nothing);
  SpriteCollection::RegisterLoader("Lazy", nothing);  // a second one falls back the same way
  EXPECT_EQ(SpriteCollection::Get("Lazy"), earlier);
  EXPECT_EQ(SpriteCollection::Get("Lazy"), earlier);

  SpriteCollection::RegisterLoader("Broken", nothing);
  EXPECT_EQ(SpriteCollection::Get("Broken"), nullptr);
  EXPECT_EQ(SpriteCollection::Get("Broken"), nullptr);
  EXPECT_EQ(calls, 2);
}

TEST_F(SpriteCollectionLoaders, RegisteringOrUnregisteringReplacesALoaderThatNeverRan) {
  bool called = false;
  auto loader = [&] {
    called = true;
    return Made("Lazy");
  };
  SpriteCollection::RegisterLoader("Lazy", loader);
  const auto registered = Made("Lazy");
  SpriteCollection::Register(registered);
  EXPECT_EQ(SpriteCollection::Get("Lazy"), registered);

  SpriteCollection::RegisterLoader("Lazy", loader);
  SpriteCollection::Unregister("Lazy");
  EXPECT_EQ(SpriteCollection::Get("Lazy"), nullptr);
  EXPECT_FALSE(called);

  // A loader over a loaded collection makes a fresh one on the next lookup.
  SpriteCollection::RegisterLoader("Lazy", loader);
  const auto fresh = SpriteCollection::Get("Lazy");
  EXPECT_TRUE(called);
  EXPECT_NE(fresh, nullptr);
  EXPECT_NE(fresh, registered);
}

TEST_F(SpriteCollectionLoaders, FirstLookupsOnSeveralThreadsShareOneLoad) {
  constexpr int kThreads = 8;
  std::atomic<int> calls = 0;
  SpriteCollection::RegisterLoader("Lazy", [&] {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others arrive meanwhile
    return Made("Lazy");
  });
  std::latch start(kThreads);
  std::vector<std::shared_ptr<const SpriteCollection>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      seen[static_cast<size_t>(i)] = SpriteCollection::Get("Lazy");
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(calls, 1);
  for (const auto& collection : seen) {
    EXPECT_NE(collection, nullptr);
    EXPECT_EQ(collection, seen.front());
  }
}

}  // namespace
}  // namespace Engine
