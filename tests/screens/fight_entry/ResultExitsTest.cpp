// The result screen's ways back to the hub, as the hub reads them.

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

// Runs the result screen's exits against the fake cloud save with the core started, and checks the
// flag and the scene name they leave for the hub.
class ResultExits : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
  }
  void TearDown() override {
    // Still set only when a test left its loop early; a finished case has nulled it.
    if (scenes) scenes->StopChangingScenes();
    CloudSaveFixture::TearDown();
  }

  VARNScenesManager* scenes = nullptr;
};

TEST_F(ResultExits, TheResultScreenGoesBackToTheHubWithItsScreenToOpen) {
  struct Case {
    const char* key;
    const char* otherKey;
    void (GameResultPopupController::*action)();
  };
  for (const Case& c : {Case{"ForceOpenShop", "ForceOpenPvp", &GameResultPopupController::GoToShop},
                        Case{"ForceOpenPvp", "ForceOpenShop", &GameResultPopupController::GoToPvp}}) {
    SCOPED_TRACE(c.key);
    scenes = Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>();
    auto* result = Engine::GameObject::Create("Result")->AddComponent<GameResultPopupController>();
    // Cleared first, so that a true read afterwards can only come from the action.
    VARNSaveLoadManager::Instance().DeleteKey(c.key);
    (result->*c.action)();
    EXPECT_TRUE(VARNSaveLoadManager::Instance().GetBool(c.key, false));
    EXPECT_FALSE(VARNSaveLoadManager::Instance().GetBool(c.otherKey, false)) << "only its own screen";
    EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
    scenes->StopChangingScenes();
    Engine::Object::Destroy(scenes->GetGameObject());
    Engine::Object::Destroy(result->GetGameObject());
    host->Step();
    // The name is static: left in place, it would satisfy the second case even if its action set
    // nothing.
    VARNScenesManager::newScene.clear();
    // Keeps TearDown from calling into the destroyed manager.
    scenes = nullptr;
    // The second case reads this key as its otherKey and expects false.
    VARNSaveLoadManager::Instance().DeleteKey(c.key);
  }
}

}  // namespace
}  // namespace Quenthal
