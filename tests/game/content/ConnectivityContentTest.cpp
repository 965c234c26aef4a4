/*
 * Loads the first scene with the offline flag set and finds the connectivity monitor on the
 * managers' object, its sprite switched off and placed up and left of the UI camera. It then
 * changes to the main scene and expects the same monitor instance. The run-wide state is reset at
 * both ends of the test.
 */
#include <gtest/gtest.h>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/GameContent.h"
#include "game/content/GameScenes.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "state/SharedManager.h"

namespace {

using Quenthal::InternetReachabilityManager;

// Offline game mode lets the scene change pass its save and bundle waits.
TEST(ConnectivityContentTest, TheMonitorLivesOnTheManagersWithItsMarkHiddenInTheTopLeftCorner) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  // The flag is set after the reset and before the content is registered, so it already holds when
  // the first scene loads.
  Engine::RunWideState::Reset();
  Quenthal::SharedManager::IsOfflineGameMode = true;
  Quenthal::RegisterGameContent();
  ASSERT_TRUE(Engine::SceneManager::LoadScene(Quenthal::kFirstScene));
  host.Step();

  InternetReachabilityManager* monitor = InternetReachabilityManager::Instance();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->GetGameObject()->Name(), Quenthal::kVARNManagers);
  Engine::Sprite* mark = monitor->noInternetIndicator.Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->SpriteName(), "noInternetIndicator");
  EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
  EXPECT_EQ(mark->GetTransform()->Parent()->GetGameObject()->Name(), Quenthal::kUICamera);
  const Engine::Vector3 local = mark->GetTransform()->LocalPosition();
  EXPECT_LT(local.x, 0);
  EXPECT_GT(local.y, 0);

  Quenthal::VARNScenesManager::Instance()->LoadLevel("Main_Scene");
  // The limit is counted in steps: 400 of 0.05 s give the change 20 seconds of game time.
  ASSERT_TRUE(host.RunUntil([] { return !Quenthal::VARNScenesManager::IsWhileChangingScene; }, 400));
  EXPECT_EQ(InternetReachabilityManager::Instance(), monitor) << "one monitor for the whole run";
  Engine::RunWideState::Reset();
}

}  // namespace
