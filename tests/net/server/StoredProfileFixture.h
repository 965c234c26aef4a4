#pragma once
// The shipped core started for a test of what the game-server client keeps
// in its data container ("Cloud"): the run's statics, type registrations
// among them, go back to their start before the core starts and after it
// has gone, so no test sees another's.

#include <gtest/gtest.h>

#include <string>

#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "net/server/Client.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class StoredProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    ASSERT_EQ(Container(), "Cloud");
  }
  static Orvandel::Data::IDataService& Data() { return *Orvandel::Core::Data(); }
  static const std::string& Container() { return OPLUX::Client::Config().dataContainerKey; }
  template <class T>
  static T Stored(const std::string& key) {
    return Data().GetPropertyValue<T>(key, T(), Container());
  }

 private:
  struct RunScope {
    RunScope() { Forget(); }
    ~RunScope() { Forget(); }
    static void Forget() {
      Engine::RunWideState::Reset();
      OPLUX::Client::Reset();
    }
  };
  // Declared first: made before the core and gone after it.
  RunScope scope_;

 protected:
  ShippedCoreHost core;
};

}  // namespace Quenthal::Testing
