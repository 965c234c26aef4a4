/*
 * Boots the game at its first scene in two tests and checks what survives the move to
 * "Main_Scene". One follows the plug-in manager from its single start, through becoming ready, to
 * the client and store set-up that this sets off. The other reads captured log lines to see that
 * the game state's set-up reached its managers. Both clear the run-wide state, store and client
 * before loading and again at the end, because these are static and would carry over between
 * tests. Content is registered before the scene loads, and objects that outlive scenes are
 * destroyed by hand.
 */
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
#include "game/content/GameScenes.h"
#include "game/content/VARNManagers.h"
#include "net/server/Client.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/shop/IAPManager.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::PluginManagerBinding;

// The start-up scene carries the binding that starts the plug-in manager;
// the binding lives for the whole run, one per run.
TEST(StartUpBinding, TheStartUpSceneStartsThePluginManagerThroughItsOneSurvivingBinding) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  Quenthal::Testing::RemoteParametersFake pm;
  // Marked as not started before the scene loads, so the start counted below comes from the
  // scene's own binding.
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
  // No frame is stepped after this, so the client and the in-app set-up must follow within the
  // call itself.
  pm.SetReady(true);
  EXPECT_NE(OPLUX::Client::Instance(), nullptr);
  EXPECT_EQ(PM::PluginManager::Store::InitInappsCount(), 1);

  auto* scenes = Quenthal::VARNScenesManager::Instance();
  ASSERT_NE(scenes, nullptr);
  scenes->LoadLevel("Main_Scene");
  ASSERT_TRUE(host.RunUntil([] { return !Quenthal::VARNScenesManager::IsWhileChangingScene; }, 400));
  EXPECT_EQ(PluginManagerBinding::Instance(), binding);
  // Still 1 after the hub has loaded: a second binding, or the first one starting again, would
  // make it 2.
  EXPECT_EQ(pm.starts, 1);

  Engine::RunWideState::Reset();
  Engine::Time::SetTimeScale(1);
  // The object survived the scene change, so no later load would remove it; the step gives the
  // destruction a frame before the store and client are reset.
  Engine::Object::Destroy(managers);
  host.Step();
  PM::PluginManager::Store::Reset();
  OPLUX::Client::Reset();
}

// The game state sets itself up in the start-up scene, before any hub: the
// managers its set-up prepares stand beside it, so the first set-up reaches
// them, and they are still there, prepared again, after the hub has loaded.
TEST(StartUpBinding, TheFirstSetUpReachesTheManagersItPreparesAndTheyOutliveTheHubsLoad) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  Quenthal::Testing::RemoteParametersFake pm;
  PM::PluginManager::Store::Reset();
  OPLUX::Client::Reset();
  Engine::RunWideState::Reset();
  Quenthal::SharedManager::IsOfflineGameMode = true;
  // Capturing begins before the content is registered and the scene loaded, so lines written
  // during the very first set-up are caught.
  Quenthal::Testing::LogCapture logs;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  ASSERT_TRUE(host.RunUntil([] { return Quenthal::SharedManager::IsSetupComplete; }, 20));

  const char* const prepared[] = {"Missions:", "FreePacksManager:", "ChestManager:", "ShopManager:",
                                  "TrophyRoadManager:", "DirectDealsManager:"};
  // Searching backwards from position 0 can match at the start of a message and nowhere else, so a
  // manager's name in the middle of another line does not count.
  auto lines = [&](const char* prefix) {
    size_t count = 0;
    for (const auto& line : logs.Lines())
      if (line.message.rfind(prefix, 0) == 0) ++count;
    return count;
  };
  for (const char* manager : prepared) EXPECT_GT(lines(manager), 0u) << manager << " was not reached";

  auto* scenes = Quenthal::VARNScenesManager::Instance();
  ASSERT_NE(scenes, nullptr);
  scenes->LoadLevel("Main_Scene");
  ASSERT_TRUE(host.RunUntil([] { return !Quenthal::VARNScenesManager::IsWhileChangingScene; }, 400));
  Engine::GameObject* shared = Engine::GameObject::Find(Quenthal::kSharedManager);
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(shared->GetComponent<Quenthal::TrophyRoadManager>(), nullptr) << "gone with the start-up scene";

  Engine::RunWideState::Reset();
  Engine::Time::SetTimeScale(1);
  Engine::Object::Destroy(shared);
  if (Engine::GameObject* managers = Engine::GameObject::Find(Quenthal::kVARNManagers)) Engine::Object::Destroy(managers);
  host.Step();
  PM::PluginManager::Store::Reset();
  OPLUX::Client::Reset();
}

}  // namespace
