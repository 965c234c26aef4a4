// The core's events outlive every run of the core; what a run's objects
// bound to them must never be raised into by the next run.

#include <gtest/gtest.h>

#include <memory>

#include "core/initialization/PluginsRemoteConfigHandler.h"
#include "engine/core/LifetimeGuard.h"
#include "tests/core/initialization/CoreFixture.h"

namespace {

using Orvandel::Core;

void Start() {
  Core::Initialize();
  while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
  ASSERT_TRUE(Core::IsInitialized());
}

void Stop() {
  bool stopped = false;
  Core::Deinitialize([&] { stopped = true; });
  while (!stopped) Fakes::AsyncService::FinishPending();
}

// A service of the game's: no engine object, so it keeps a guard.
class StartListener {
 public:
  explicit StartListener(int& starts) : starts_(starts) {}
  void OnCoreStarted() { ++starts_; }
  const Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  int& starts_;
  Engine::LifetimeGuard guard_;
};

TEST_F(CoreFixture, AServiceBoundToTheCoreStartIsNotRaisedIntoAfterItWent) {
  WriteConfig(Fakes::ConfigDocument());
  StartHost();
  int starts = 0;
  auto listener = std::make_unique<StartListener>(starts);
  Core::InitializationSucceeded() += Engine::Delegate<void()>::Bind(listener.get(), &StartListener::OnCoreStarted);
  Start();
  EXPECT_EQ(starts, 1);
  Stop();
  // Gone with the first run, without taking its handler back.
  listener.reset();
  Start();  // the address checker stops here if the handler still ran
  EXPECT_EQ(starts, 1);
}

// The document with the plug-ins handler named, which listens for the core's
// start; the built-in section names its patch key.
std::string DocumentWithPluginsHandler() {
  std::string doc = Fakes::ConfigDocument();
  const std::string none = R"("remoteConfigHandlerTypeName":"")";
  doc.replace(doc.find(none), none.size(),
              R"("remoteConfigHandlerTypeName":"Orvandel.Initialization.PluginsRemoteConfigHandler")");
  return doc;
}

TEST_F(CoreFixture, ARemoteConfigHandlerDroppedWithoutItsStopLeavesTheCoreStart) {
  WriteConfig(DocumentWithPluginsHandler());
  StartHost();
  const size_t before = Core::InitializationSucceeded().Count();
  {
    Orvandel::Initialization::PluginsRemoteConfigHandler handler;
    handler.Initialize(nullptr);
    EXPECT_EQ(Core::InitializationSucceeded().Count(), before + 1);
  }
  EXPECT_EQ(Core::InitializationSucceeded().Count(), before);

  // Across a stop and a second start, each run's handler listens once.
  Start();
  const size_t firstRun = Core::InitializationSucceeded().Count();
  Stop();
  Start();
  EXPECT_EQ(Core::InitializationSucceeded().Count(), firstRun);
}

}  // namespace
