#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/GameSceneChangeNeighbours.h"
#include "game/content/CutsceneScenes.h"
#include "game/content/VARNManagers.h"
#include "tests/support/HubScene.h"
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

// The story's next cutscene and the theatre ask the scene change for the
// lower-cased scene name as a bundle id; with no content bundle downloaded,
// cutscenes 3 to 8 must still answer with a scene the game can build, and
// no other id may (the intro and the second load by name, without a bundle).
TEST(GameSceneChangeNeighbours, EachLaterCutsceneIsFoundBuiltInWhenNoBundleHoldsIt) {
  Engine::TestHost host;
  Quenthal::RegisterCutsceneScenes();
  Quenthal::GameSceneChangeNeighbours neighbours;
  const struct Case {
    const char* scene;  // as the result or the theatre asks for it
    bool builtIn;
  } cases[] = {{"Cutscene_3", true},      {"Cutscene_4", true}, {"Cutscene_5", true}, {"Cutscene_6", true},
               {"Cutscene_7", true},      {"Cutscene_8", true}, {"Cutscene_2", false}, {"Cutscene_9", false},
               {"Cutscene_Intro", false}, {"cutscene_", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::string id = c.scene;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const std::optional<std::string> builtIn = Quenthal::BuiltInCutsceneBundleScene(id);
    EXPECT_EQ(builtIn.has_value(), c.builtIn);
    EXPECT_EQ(neighbours.AssetBundleExist(id), c.builtIn);
    const std::optional<std::string> path = neighbours.FirstScenePath(id);
    EXPECT_EQ(path, builtIn);
    if (!c.builtIn || !path) continue;
    // The change loads the path's file name: the scene the builder makes.
    const std::string scene = std::filesystem::path(*path).stem().string();
    EXPECT_EQ(scene, c.scene);
    EXPECT_TRUE(Engine::SceneRegistry::Contains(scene));
  }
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

// Back from a mode's fight, the hub reopens the mode's screen over the
// modes map with the back key held for it: its entrance gives that level
// back, and a level another screen holds meanwhile stays held.
TEST(GameSceneChangeNeighbours, AReopenedModeScreenGivesBackItsOwnLevelAndNoOneElses) {
  using Quenthal::EnumPopup;
  using Quenthal::GameSceneChangeNeighbours;
  Engine::TestHost host;
  ASSERT_NO_FATAL_FAILURE(Quenthal::Testing::BootToHub(host));
  auto* popups = Quenthal::VARNPopupManager::Instance();
  auto* back = Quenthal::VARNBackButtonManager::Instance();
  ASSERT_TRUE(popups && back);
  ASSERT_EQ(back->LockCounter(), 0);
  GameSceneChangeNeighbours neighbours;
  const struct {
    EnumPopup kind;
    void (GameSceneChangeNeighbours::*show)();
  } cases[] = {{EnumPopup::TrophyRoad, &GameSceneChangeNeighbours::ShowTrophyRoadPopup},
               {EnumPopup::SurvivalTower, &GameSceneChangeNeighbours::ShowSurvivalTowerPopup},
               {EnumPopup::WorldBoss, &GameSceneChangeNeighbours::ShowWorldBossPopup},
               {EnumPopup::Colosseum, &GameSceneChangeNeighbours::ShowColosseumPopup},
               {EnumPopup::PVPMainView, &GameSceneChangeNeighbours::ShowPVPMainViewPopup}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.kind)));
    Engine::LockToken other = Quenthal::VARNBackButtonManager::Hold("another screen");
    (neighbours.*c.show)();
    EXPECT_EQ(back->LockCounter(), 2) << "the screen's level is held from the request on";
    ASSERT_TRUE(host.RunUntil(
        [&] { return popups->GetCurrentPopup() && popups->GetCurrentPopup()->Type == c.kind && !popups->IsWhileShowing(); },
        300));
    host.StepSeconds(4);  // the entrance is over
    EXPECT_EQ(back->LockHolders(), std::vector<std::string>{"another screen"});
    EXPECT_EQ(back->LockCounter(), 1);
    other.Release();
    EXPECT_EQ(back->LockCounter(), 0);
    back->PerformBack();
    host.StepSeconds(4);
    EXPECT_FALSE(popups->GetCurrentPopup() && popups->GetCurrentPopup()->Type == c.kind) << "closed by the back key";
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

// The hub, then a change to the fight as the story's Fight button makes it.
class PoolAcrossScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Quenthal::Testing::BootToHub(host));
    pool = Quenthal::ItemIconManager::Instance();
    ASSERT_TRUE(pool);
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  static bool Settled(const char* scene) {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->Name() == scene && !Quenthal::VARNScenesManager::IsWhileChangingScene;
  }
  void ChangeTo(const char* scene) {
    Quenthal::VARNScenesManager::Instance()->LoadLevel(scene);
    ASSERT_TRUE(host.RunUntil([scene] { return Settled(scene); }, 1200)) << "the change to " << scene << " ends";
  }

  Engine::TestHost host;
  Engine::Handle<Quenthal::ItemIconManager> pool;
};

// The fight's result screen borrows its reward icons from the pool; one
// left in the hub's scene would be gone, and the result would show none.
TEST_F(PoolAcrossScenes, TheFightFindsThePoolTheHubUsed) {
  const Engine::Transform* holder = pool->GetTransform()->Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetGameObject()->Name(), Quenthal::kVARNManagers);
  ASSERT_NO_FATAL_FAILURE(ChangeTo("FightScene"));
  ASSERT_TRUE(pool) << "the pool outlives the hub";
  EXPECT_EQ(Quenthal::ItemIconManager::Instance(), pool.Get());
  EXPECT_TRUE(pool->goldIcon2 && pool->diamondIcon2 && pool->skillPointsIcon2 && pool->booksIcon);
  EXPECT_NE(pool->GetFreeItemIcon(), nullptr);
}

// A popup still open at a change is destroyed with everything under it, so
// the icons it borrowed must be home, hidden, before it goes.
TEST_F(PoolAcrossScenes, IconsAnOpenPopupBorrowedComeBackHiddenAcrossAChange) {
  auto* popups = Quenthal::VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  popups->ShowInformationPopup("Rewards", "Body", "OK");
  ASSERT_TRUE(host.RunUntil([&] { return popups->GetCurrentPopup() && !popups->IsWhileShowing(); }, 300));
  Engine::Transform* popup = popups->GetCurrentPopup()->GetTransform();

  Engine::Handle<Quenthal::ItemIcon> item(pool->GetFreeItemIcon(popup));
  Engine::Handle<Quenthal::ItemIconResource> resource(pool->GetFreeResourceIcon(popup));
  Engine::Handle<Quenthal::ItemIconCurrency> gold = pool->goldIcon2;
  ASSERT_TRUE(item && resource && gold);
  gold->GetTransform()->SetParent(popup);
  for (Engine::GameObject* shown : {item->GetGameObject(), resource->GetGameObject(), gold->GetGameObject()})
    shown->SetActive(true);

  ASSERT_NO_FATAL_FAILURE(ChangeTo("FightScene"));
  struct Lent {
    const char* what;
    Engine::GameObject* object;
  };
  for (const Lent& lent : {Lent{"item", item ? item->GetGameObject() : nullptr},
                           Lent{"resource", resource ? resource->GetGameObject() : nullptr},
                           Lent{"currency", gold ? gold->GetGameObject() : nullptr}}) {
    SCOPED_TRACE(lent.what);
    ASSERT_NE(lent.object, nullptr) << "the icon survives the popup";
    EXPECT_EQ(lent.object->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_FALSE(lent.object->ActiveSelf());
  }
}

}  // namespace
