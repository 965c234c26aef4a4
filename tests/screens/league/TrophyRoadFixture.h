#pragma once
// The trophy road on the shipped core: the game's save, its popups, the
// central state with its per-class trophies and the trophy-road model, with
// no server rewards pending before or after a test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/RewardManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::TrophyRoadTests {

inline Engine::JsonValue Parse(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(read) << read.error;
  return read.value;
}

class TrophyRoadFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    road = Engine::GameObject::Create("TrophyRoad")->AddComponent<TrophyRoadManager>();
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    Save().SetIntFromCore(TrophyRoadManager::TrophiesHighestAmountKey, 0);
    OPLUX::RewardManager::ClearRewards();
  }
  void TearDown() override {
    OPLUX::RewardManager::ClearRewards();
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Testing::ShippedCoreHost> core;
  SharedManager* shared = nullptr;
  TrophyRoadManager* road = nullptr;
};

}  // namespace Quenthal::TrophyRoadTests
