// A test's shipped core goes with it: what its scene's objects write to the
// cloud save as they are destroyed never reaches a later test's reads.

#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::VARNSaveLoadManager;

constexpr const char* kKey = "test_written_as_the_host_goes";

// Saves as it goes, as a screen saving its switches on destruction does.
class SavesAsItGoes : public Engine::Behaviour {
 protected:
  void OnDestroy() override { VARNSaveLoadManager::Instance().SetIntFromCore(kKey, 7); }
};

TEST(ShippedCoreHostEnd, WhatTheHostsObjectsSaveAsTheyGoIsNotReadByTheNextTest) {
  {
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    Engine::GameObject::Create("Saver")->AddComponent<SavesAsItGoes>();
    core.Host().Step();
  }
  Engine::TestHost next;
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore(kKey, -1), -1);
  Orvandel::Core::Reset();
  Engine::RunWideState::Reset();
}

}  // namespace
