#pragma once
// A test of the game-server client's static state: each test starts and
// ends with no client, no queued request and every run-wide value at its
// start.

#include <gtest/gtest.h>

#include "engine/core/RunWide.h"
#include "net/server/Client.h"

namespace Quenthal::Testing {

class ServerClientFixture : public ::testing::Test {
 protected:
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }
  static void Forget() {
    ::Engine::RunWideState::Reset();
    ::OPLUX::Client::Reset();
  }
};

}  // namespace Quenthal::Testing
