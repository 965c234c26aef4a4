#include <gtest/gtest.h>

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "game/GameContent.h"
#include "game/content/VARNManagers.h"
#include "net/server/Client.h"
#include "screens/shop/IAPManager.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::PluginManagerBinding;

// The start-up scene carries the binding that starts the plug-in manager;
// the binding lives for the whole run, one per run.
TEST(StartUpBinding, TheStartUpSceneStartsThePluginManagerThroughItsOneSurvivingBinding) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  Quenthal::Testing::RemoteParametersFake pm;
  pm.started = false;
  PM::PluginManager::Store::Reset();
  OPLUX::Client::Reset();
  Engine::RunWideState::Reset();
  Quenthal::SharedManager::IsOfflineGameMode = true;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();

  Engine::GameObject* managers = Engine::GameObject::Find(Quenthal::kVARNManagers);
  ASSERT_NE(managers, nullptr);
  PluginManagerBinding* binding = managers->GetComponent<PluginManagerBinding>();
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(PluginManagerBinding::Instance(), binding);
  EXPECT_EQ(pm.starts, 1);
  pm.SetReady(true);
  EXPECT_NE(OPLUX::Client::Instance(), nullptr);
  EXPECT_EQ(PM::PluginManager::Store::InitInappsCount(), 1);

  auto* scenes = Quenthal::VARNScenesManager::Instance();
  ASSERT_NE(scenes, nullptr);
  scenes->LoadLevel("Main_Scene");
  ASSERT_TRUE(host.RunUntil([] { return !Quenthal::VARNScenesManager::IsWhileChangingScene; }, 400));
  EXPECT_EQ(PluginManagerBinding::Instance(), binding);
  EXPECT_EQ(pm.starts, 1);

  Engine::RunWideState::Reset();
  Engine::Time::SetTimeScale(1);
  Engine::Object::Destroy(managers);
  host.Step();
  PM::PluginManager::Store::Reset();
  OPLUX::Client::Reset();
}

}  // namespace
