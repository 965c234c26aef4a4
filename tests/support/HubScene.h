#pragma once
// The hub reached as a player reaches it (HubBoot.h), for tests: a test that
// needs the core's save turns the offline mode off after. Fatal failures are
// the caller's to check (ASSERT_NO_FATAL_FAILURE).

#include <gtest/gtest.h>

#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "tests/support/HubBoot.h"

namespace Quenthal::Testing {

inline void BootToHub(Engine::TestHost& host) { ASSERT_TRUE(ReachHub(host)) << "the hub loads"; }

// A test that boots the real hub on its own host and measures what it draws:
// the run-wide state and the time scale go back for the next test.
class BootedHubTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  Engine::TestHost host{{.frameTime = 0.05f}};
};

}  // namespace Quenthal::Testing
