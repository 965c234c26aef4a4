/*
 * Exercises three chest behaviours of the hub by setting outside state, making one call on a
 * component and reading back which game objects are active or where they sit. The free rewards
 * button takes its look from the sponsor chest tutorial, offline mode, the stored champion wins
 * and the free rewards day. The mini progress widget moves its bar between itself and a parent
 * lent by the hub. Offline mode, the day and the saved wins live outside the button, so the table
 * tests set them anew for each row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Sponsor = EnumTutorialSponsorChest;

// The hub's chest parts over a started core with a cloud save and a ready
// plug-in manager for the remote chest parameters.
class ChestsHubParts : public Testing::CloudSaveFixture {
 protected:
  // The base fixture comes first and the core is started before any component is created. The two
  // chest containers are plain children made by hand and assigned to the button, so their active
  // flags show directly which chest it picked.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    pm.SetReady(true);
    button = Engine::GameObject::Create("ButtonFreeRewards")->AddComponent<UIButtonFreeRewards>();
    champion = Engine::GameObject::Create("Champion", button->GetTransform());
    sponsor = Engine::GameObject::Create("Sponsor", button->GetTransform());
    button->containerChampionChest = champion;
    button->containerSponsorChest = sponsor;
  }

  Testing::RemoteParametersFake pm;
  UIButtonFreeRewards* button = nullptr;
  Engine::GameObject* champion = nullptr;
  Engine::GameObject* sponsor = nullptr;
};

TEST_F(ChestsHubParts, TheFreeRewardsButtonHidesUntilTheSponsorChestsTutorialBegins) {
  struct Case {
    const char* name;
    std::optional<Sponsor> track;  // none: no tutorial
    bool offline;
    bool shown;
  };
  // The second and last rows share the same track and differ in offline mode alone: None hides the
  // button online, while offline the tutorial counts as finished and the button shows.
  const Case cases[] = {
      {"no tutorial", std::nullopt, false, true},
      {"not begun", Sponsor::None, false, false},
      {"first chest", Sponsor::FirstChest, false, true},
      {"finished", Sponsor::Finished, false, true},
      {"not begun, offline: finished", Sponsor::None, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "not begun" row leaves the button inactive, so each row starts from an active one and a
    // hidden result must come from its own call.
    button->GetGameObject()->SetActive(true);
    SharedManager::IsOfflineGameMode = c.offline;
    TutorialManager* tutorial = nullptr;
    if (c.track) {
      tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
      tutorial->currentTutorialSponsorChest = *c.track;
    }
    button->SetCurrentButtonState(true);
    EXPECT_EQ(button->GetGameObject()->ActiveSelf(), c.shown);
    if (tutorial) Engine::Object::Destroy(tutorial->GetGameObject());
    // The step lets the destruction finish, so the next row does not meet this row's tutorial
    // manager.
    host->Step();
    SharedManager::IsOfflineGameMode = false;
  }
}

TEST_F(ChestsHubParts, TheFreeRewardsButtonShowsTheChampionsChestOnceItsWinsAreIn) {
  pm.remote["_GAME_CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK"] = "3";
  struct Case {
    int32_t wins;
    bool waiting;  // the free rewards' next cycle waits for tomorrow
    bool highlighted, championShown, sponsorShown;
  };
  // With 3 wins needed, 2 wins still show the sponsor's chest and 3 show the champion's. The
  // highlight is on when the champion's chest is unlocked or the free rewards are not waiting, so
  // 2 wins while waiting is the one dark row.
  const Case cases[] = {
      {0, false, true, false, true},
      {2, false, true, false, true},
      {2, true, false, false, true},
      {3, true, true, true, false},
      {7, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins << (c.waiting ? " waiting" : ""));
    VARNSaveLoadManager::Instance().SetIntFromCore("ChampionsChestWins", c.wins);
    // The day is static and outlives the row, so it is written in both cases. The last row puts it
    // back to 0.
    IncentiveRewards::FreeRewardsManager::currentDay = c.waiting ? 1 : 0;
    button->SetCurrentButtonState();
    EXPECT_EQ(button->highlighted, c.highlighted);
    EXPECT_EQ(champion->ActiveSelf(), c.championShown);
    EXPECT_EQ(sponsor->ActiveSelf(), c.sponsorShown);
  }
}

TEST_F(ChestsHubParts, TheChestProgressMovesUnderTheHubAndBackUnderItself) {
  Engine::GameObject* widget = Engine::GameObject::Create("ChestProgressMini");
  auto* mini = widget->AddComponent<UIChestProgressMini>();
  Engine::GameObject* progress = Engine::GameObject::Create("Progress", widget->GetTransform());
  auto* open = Engine::GameObject::Create("Open", widget->GetTransform())->AddComponent<Engine::UIItem>();
  mini->containerChestProgress = progress;
  mini->buttonChestOpen = open;
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<MainMenuTweens>();
  // The hub's parent has no parent of its own, so its local position is also its world position,
  // which the later check of the bar's world x relies on.
  Engine::GameObject* hubParent = Engine::GameObject::Create("containerChestsProgressParent");
  hubParent->GetTransform()->SetLocalPosition({240, -112, 0});
  hub->containerChestsProgressParent = hubParent->GetTransform();

  mini->DeactivateComponent();
  EXPECT_FALSE(open->Enabled());
  EXPECT_TRUE(progress->ActiveSelf()) << "only the buttons go off";
  mini->ActivateComponent();
  EXPECT_TRUE(open->Enabled());

  mini->PrepareMainModeMainMenu();
  EXPECT_EQ(progress->GetTransform()->Parent(), hubParent->GetTransform());
  EXPECT_TRUE(progress->ActiveSelf());
  EXPECT_TRUE(widget->ActiveSelf());
  EXPECT_FALSE(open->Enabled()) << "on until the hub has come in";
  // The hub's screen slides its parent; the bar goes with it.
  hubParent->GetTransform()->SetLocalPosition({-159, -112, 0});
  EXPECT_FLOAT_EQ(progress->GetTransform()->Position().x, -159);

  // Going back must also clear any offset picked up under the hub: the local position is 0 again,
  // and both the bar and its button are left off.
  mini->PrepareMainModeIndependent();
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform());
  EXPECT_EQ(progress->GetTransform()->LocalPosition().x, 0);
  EXPECT_EQ(progress->GetTransform()->LocalPosition().y, 0);
  EXPECT_FALSE(progress->ActiveSelf());
  EXPECT_FALSE(open->Enabled());

  // With the hub's parent cleared, the same call has nowhere to move the bar, which must stay
  // under its widget and not end up without a parent.
  hub->containerChestsProgressParent = {};
  mini->PrepareMainModeMainMenu();
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform()) << "no hub parent: it stays";
}

}  // namespace
