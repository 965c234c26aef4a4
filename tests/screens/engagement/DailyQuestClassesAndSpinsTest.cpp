// The daily PvP quests' hero classes, kept in the cloud save or taken from
// the hub's figures, and the wheel's free spins.

#include <gtest/gtest.h>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"

namespace {

using namespace Quenthal;

// Checks the save-backed getters of the missions and wheel managers against the keys they use in
// the cloud save. SetUp brings up the fixture and then the core, and each case reads or seeds keys
// directly through Save() to compare them with what a manager returns.
class DailyQuestClassesAndSpins : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
};

TEST_F(DailyQuestClassesAndSpins, AQuestClassIsTheStoredOneElseItsSlotsFigureWhichIsThenStored) {
  auto* missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  EXPECT_EQ(missions->firstCharacterClass(), EnumClass::Count) << "no figure to take it from";
  // Count must not be written to the save, or it would later be read back as the day's class.
  // Getting the default -1 back shows the key is still absent.
  EXPECT_EQ(Save().GetIntFromCore("DailyMissions_firstCharacterClass", -1), -1) << "no class stored";

  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // The figures count from 0, so slot 1 serves the second quest and slot 2 the third.
  shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
  shared->PlayerUI[2] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Mage));
  Save().SetIntFromCore("DailyMissions_thirdCharacterClass", static_cast<int32_t>(EnumClass::Paladin));

  EXPECT_EQ(missions->secondCharacterClass(), EnumClass::Archer);
  // Reading the getter is what stores the class. The default -2 cannot pass for Archer, so a match
  // proves the write.
  EXPECT_EQ(Save().GetIntFromCore("DailyMissions_secondCharacterClass", -2), static_cast<int32_t>(EnumClass::Archer));
  EXPECT_EQ(missions->thirdCharacterClass(), EnumClass::Paladin) << "the stored class, not the figure's";
  // The day's class stays when the party changes.
  shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Reaper));
  EXPECT_EQ(missions->secondCharacterClass(), EnumClass::Archer);
}

TEST_F(DailyQuestClassesAndSpins, TheWheelHasOneFreeSpinUntilTheSaveSaysOtherwise) {
  WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  EXPECT_EQ(wheel->freeDiamondSpin(), 1);
  wheel->SetfreeDiamondSpin(0);
  // The default -1 tells a stored 0 from a missing key, which the getter reports as 1 spin.
  EXPECT_EQ(Save().GetIntFromCore("freeDiamondSpin", -1), 0);
  EXPECT_EQ(wheel->freeDiamondSpin(), 0);
}

}  // namespace
