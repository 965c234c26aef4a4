#include <gtest/gtest.h>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "game/GameSceneChangeNeighbours.h"
#include "game/content/VARNManagers.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

TEST(GameSceneChangeNeighbours, TheDownloadTimeoutIsTheRemoteValueOrFiveSeconds) {
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::GameSceneChangeNeighbours neighbours;
  EXPECT_FLOAT_EQ(neighbours.DownloadTimeout(), 5);
  remote.remote["_DOWNLOAD_ASSETS_TIMEOUT"] = "2";
  EXPECT_FLOAT_EQ(neighbours.DownloadTimeout(), 2);
}

// A scene manager on its own reaches no manager; the one the first scene
// builds must talk to the game's own, or every change would skip the hub's
// screens, the core restart and the bundles.
TEST(GameSceneChangeNeighbours, TheFirstScenesSceneManagerTalksToTheGamesManagers) {
  Engine::TestHost host;
  auto* alone = Engine::GameObject::Create("Alone")->AddComponent<Quenthal::VARNScenesManager>();
  EXPECT_EQ(dynamic_cast<Quenthal::GameSceneChangeNeighbours*>(&alone->Neighbours()), nullptr);
  Engine::GameObject::Destroy(alone->GetGameObject());
  host.Step();

  Engine::GameObject* managers = Quenthal::BuildVARNManagers();
  ASSERT_NE(managers, nullptr);
  auto* scenes = managers->GetComponent<Quenthal::VARNScenesManager>();
  ASSERT_NE(scenes, nullptr);
  EXPECT_NE(dynamic_cast<Quenthal::GameSceneChangeNeighbours*>(&scenes->Neighbours()), nullptr);
}

}  // namespace
