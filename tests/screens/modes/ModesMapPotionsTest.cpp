// The modes map's cauldron entry: closed below its story level with the
// mentor's word, refused while the back key is locked, and otherwise the
// cauldron queued with the back key held for its entrance to give back; the
// back key closing what stands over the map, then the map.

#include <gtest/gtest.h>

#include <cstddef>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "tests/screens/crafting/CraftingStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

class ModesMapPotions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.ready) << "the stage is up";
    map = stage.map;
    map->Show();
    stage.Host().StepSeconds(0.6f);
    ASSERT_FALSE(Back().isLocked());
  }
  static VARNBackButtonManager& Back() { return *VARNBackButtonManager::Instance(); }
  static size_t CauldronsQueued() {
    size_t queued = 0;
    for (const PopupAction& request : VARNPopupManager::Instance()->Queue())
      if (request.PopupType == EnumPopup::PotionsCreation) ++queued;
    return queued;
  }

  Testing::CraftingStage stage;
  ModesMapPopupController* map = nullptr;
};

TEST_F(ModesMapPotions, BelowLevelTenTheMentorSpeaksAndNothingOpens) {
  Testing::SetRewardLevel(9);
  MentorController* mentor = MentorController::Instance();
  if (!mentor) mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  Testing::LogCapture log;
  map->ShowPotionsCreation();
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIALNOTREADYYET_QUICKMATCH");
  EXPECT_TRUE(log.Contains("Modes map: potion cauldron locked until level 10"));
  EXPECT_EQ(CauldronsQueued(), 0u);
  EXPECT_FALSE(Back().isLocked());
  EXPECT_FALSE(VARNPopupManager::Instance()->ignoreDefaultBackButtonLocking);
}

TEST_F(ModesMapPotions, AtLevelTenTheBackKeyIsHeldForTheCauldronsEntranceAndTheCauldronQueued) {
  Testing::SetRewardLevel(10);
  map->ShowPotionsCreation();
  EXPECT_EQ(Back().LockCounter(), 1);
  ASSERT_EQ(CauldronsQueued(), 1u);
  EXPECT_TRUE(VARNPopupManager::Instance()->Queue().back().ignoreDefaultBackButtonLocking)
      << "the queue takes no level of its own";
  // A second tap while the key is held does nothing.
  map->ShowPotionsCreation();
  EXPECT_EQ(Back().LockCounter(), 1);
  EXPECT_EQ(CauldronsQueued(), 1u);
  // The entrance's end gives the level back.
  stage.Host().StepSeconds(3);
  EXPECT_FALSE(Back().isLocked());
}

// The map's level belongs to the cauldron's request: however the cauldron
// ends before its entrance does, that level goes back with it, once.
TEST_F(ModesMapPotions, ACauldronThatEndsBeforeItsEntranceGivesTheMapsLevelBack) {
  Testing::SetRewardLevel(10);
  struct Case {
    const char* name;
    bool shown;  // destroyed once presented, else the queue cleared before it shows
  };
  for (const Case& c : {Case{"destroyed in its entrance", true}, Case{"dropped from the queue", false}}) {
    SCOPED_TRACE(c.name);
    map->ShowPotionsCreation();
    ASSERT_EQ(Back().LockCounter(), 1);
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (c.shown) {
      ASSERT_TRUE(stage.Host().RunUntil(
          [&] { return popups->GetCurrentPopup() && popups->GetCurrentPopup()->Type == EnumPopup::PotionsCreation; },
          200));
      Engine::Object::Destroy(popups->GetCurrentPopup()->GetGameObject());
    } else {
      popups->Clear();
    }
    stage.Host().StepSeconds(1);
    EXPECT_EQ(Back().LockCounter(), 0);
    EXPECT_TRUE(Back().LockHolders().empty());
  }
}

TEST_F(ModesMapPotions, WhileTheBackKeyIsLockedTheEntryDoesNothing) {
  Testing::SetRewardLevel(30);
  Engine::LockToken held = VARNBackButtonManager::Hold("test: something else runs");
  map->ShowPotionsCreation();
  EXPECT_EQ(Back().LockCounter(), 1);
  EXPECT_EQ(CauldronsQueued(), 0u);
  held.Release();
  EXPECT_FALSE(Back().isLocked());
}

// The map is the back key's while shown: a cauldron opened over it goes
// first, then the map, and then the key is the hub's again.
TEST_F(ModesMapPotions, TheBackKeyClosesTheCauldronOverTheMapThenTheMap) {
  Testing::SetRewardLevel(10);
  const size_t actionsBefore = Back().BackActions().size();
  map->ShowPotionsCreation();
  stage.Host().StepSeconds(3);
  const auto cauldronShown = [] {
    Engine::GameObject* popup = Engine::GameObject::Find("VARNManagers/UICamera/PopupsParent/VARNPopupPotionsCreation");
    return popup && popup->ActiveInHierarchy();
  };
  ASSERT_TRUE(cauldronShown());
  Testing::LogCapture log;
  Back().PerformBack();
  stage.Host().StepSeconds(1.5f);
  EXPECT_FALSE(cauldronShown());
  EXPECT_TRUE(map->isShown) << "the cauldron goes first";
  Back().PerformBack();
  stage.Host().StepSeconds(1.0f);
  EXPECT_FALSE(map->isShown);
  EXPECT_TRUE(log.Contains("Modes map: closed"));
  EXPECT_EQ(Back().BackActions().size(), actionsBefore - 1) << "the map's own action went with it";
}

TEST_F(ModesMapPotions, AMapShownTwiceOrHiddenOtherwiseLeavesNoBackActionBehind) {
  const size_t shown = Back().BackActions().size();
  map->Show();
  EXPECT_EQ(Back().BackActions().size(), shown) << "one action however often it is shown";
  map->Hide();
  EXPECT_EQ(Back().BackActions().size(), shown - 1);
}

}  // namespace
}  // namespace Quenthal
