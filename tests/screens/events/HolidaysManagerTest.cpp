// The holiday manager's least duties: its set-up without a holiday, the
// reward button's mark and the way to the holiday scene.

#include <gtest/gtest.h>

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "screens/events/HolidaysManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class Holidays : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    pm.SetReady(true);
    holidays = Engine::GameObject::Create("Holidays")->AddComponent<HolidaysManager>();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  Testing::RemoteParametersFake pm;
  HolidaysManager* holidays = nullptr;
};

TEST_F(Holidays, WithoutAHolidayTheSetUpClearsTheHolidayDay) {
  Save().SetIntFromCore("CurrentHolidaysDay", 4);
  holidays->Init();
  EXPECT_EQ(Save().GetIntFromCore("CurrentHolidaysDay", -1), 0);

  Save().SetIntFromCore("CurrentHolidaysDay", 4);
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  holidays->Init();
  EXPECT_EQ(Save().GetIntFromCore("CurrentHolidaysDay", -1), 4) << "a running holiday keeps its day";
}

TEST_F(Holidays, TheRewardButtonIsActiveOnlyWhileTheSavedMarkIsOne) {
  for (const auto& [stored, active] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
    Save().SetIntFromCore("holidayButtonActiveInt", stored);
    EXPECT_EQ(HolidaysManager::holidayButtonIsActive(), active) << stored;
  }
}

TEST_F(Holidays, TheHolidaySceneLoadsThroughTheBackgroundTransitions) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  HolidaysManager::GoToChristmasScene();
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(VARNScenesManager::newScene, "ChristmasEventScene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
}

}  // namespace
