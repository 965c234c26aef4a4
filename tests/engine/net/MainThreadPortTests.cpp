#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/net/MainThreadPort.h"
#include "engine/testing/TestHost.h"

namespace {
using Engine::MainThreadPort;

TEST(MainThreadPortTest, WorkFromOtherThreadsRunsInTheNextFrameInOrder) {
  Engine::TestHost host;
  auto port = MainThreadPort::For(host.GetRuntime());
  EXPECT_EQ(port, MainThreadPort::ForCurrent());
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(port->Post([&ran, i] { ran.push_back(i); }));
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  host.Step();
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
}

TEST(MainThreadPortTest, AWaitEndsWithAPostAndSeesEachPostOnce) {
  using std::chrono::microseconds;
  Engine::TestHost host;
  auto port = MainThreadPort::For(host.GetRuntime());
  EXPECT_FALSE(port->WaitForPost(microseconds(1000)));  // nothing posted

  // A post made before the wait is not missed.
  bool ran = false;
  EXPECT_TRUE(port->Post([&] { ran = true; }));
  EXPECT_TRUE(port->WaitForPost(microseconds(0)));
  EXPECT_FALSE(port->WaitForPost(microseconds(1000)));  // already seen
  host.Step();
  EXPECT_TRUE(ran);

  // A post from a worker wakes a wait long before its time-out.
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port->Post([] {});
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(port->WaitForPost(std::chrono::seconds(60)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  worker.join();
  host.Step();
}

TEST(MainThreadPortTest, ClosesWhenItsRuntimeIsDestroyed) {
  std::shared_ptr<MainThreadPort> port;
  bool ran = false;
  {
    Engine::TestHost host;
    port = MainThreadPort::For(host.GetRuntime());
    EXPECT_TRUE(port->Post([&] { ran = true; }));  // never pumped
  }
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(port->Post([&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(MainThreadPort::ForCurrent(), nullptr);
  bool droppedRan = false;
  MainThreadPort::CurrentDispatcher()([&] { droppedRan = true; });
  EXPECT_FALSE(droppedRan);
}

// The first request of a run may come from a frame system's hook (a tween
// callback, say); making the port there adds a system during the pass.
class FirstUseInsideAHook : public Engine::FrameSystem {
 public:
  explicit FirstUseInsideAHook(Engine::Runtime& runtime) : runtime_(runtime) {}
  void OnTweens() override {
    if (!port) port = MainThreadPort::For(runtime_);
  }
  std::shared_ptr<MainThreadPort> port;

 private:
  Engine::Runtime& runtime_;
};

class CountsTweenPasses : public Engine::FrameSystem {
 public:
  void OnTweens() override { ++passes; }
  int passes = 0;
};

TEST(MainThreadPortTest, CanBeMadeFromInsideAFrameSystemHook) {
  Engine::TestHost host;
  auto* system = host.GetRuntime().AddSystem(std::make_unique<FirstUseInsideAHook>(host.GetRuntime()));
  auto* later = host.GetRuntime().AddSystem(std::make_unique<CountsTweenPasses>());
  host.Step();
  ASSERT_NE(system->port, nullptr);
  EXPECT_EQ(later->passes, 1);  // the systems after it still ran in that pass
  bool ran = false;
  system->port->Post([&] { ran = true; });
  host.Step();
  EXPECT_TRUE(ran);
}

}  // namespace
