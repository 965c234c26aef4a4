// The modes-map button's line: the unlock level, a new mode, the next
// mode's level, or the world boss's count-down rebuilt at each update.

#include "screens/hub/UIButtonModesMap.h"

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/StoryManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/screens/hub/HubButtonsFixture.h"
#include "tests/support/WorldBossServerFake.h"

namespace {

using namespace Quenthal;

// The shared state and the tutorial manager are created ahead of the button, which the tests wake
// only after setting the level and the boss session.
class UIButtonModesMapTest : public Testing::HubButtonsFixture {
 protected:
  void SetUp() override {
    HubButtonsFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    button = Make<UIButtonModesMap>("ButtonModesMap", &line);
    button->labelInfo = line;
  }
  WorldBossData& Boss() { return shared->worldBossData; }
  // The session information of that boss ending at that server second.
  void SetBossInfo(int32_t bossType, int32_t sessionEnd) {
    // The server's clock reads 0: the time left is the session's end.
    Testing::SetWorldBossSession(Boss(), {}, {}, bossType, sessionEnd);
  }

  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  UIButtonModesMap* button = nullptr;
  Label* line = nullptr;
};

TEST_F(UIButtonModesMapTest, TheFirstRuleThatHoldsChoosesTheLine) {
  struct Case {
    int32_t level;
    bool justUnlocked;
    const char* key;
    const char* parameter;
  };
  // The rules are tried from the top: at level 9 the unlock line wins although the new-mode flag
  // is set. Levels are shown one above the stored limit, so an unlock at 10 reads 11, and the next
  // modes read 21, 41 and 61. From 60 on no mode is left and the boss line takes over, reading
  // "<1m" without a session.
  const Case cases[] = {
      {9, true, "ID_UNLOCK_AT_X_LEVEL", "11"},
      {10, true, "ID_NEW_MODE", ""},
      {10, false, "ID_NEXT_MODE_AT", "21"},
      {39, false, "ID_NEXT_MODE_AT", "41"},
      {59, false, "ID_NEXT_MODE_AT", "61"},
      {60, false, "ID_NEXT_BOSS_FIGHT_IN_X", "<1m"},
  };
  Wake(button);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StoryManager::SetLastPassedLevelMain(c.level);
    tutorial->justTowerOfLegends = c.justUnlocked;
    // The flag was changed after the level was stored, so the line is rebuilt by hand to take it
    // in.
    button->SetInfoLabel();
    EXPECT_EQ(Key(line), c.key);
    if (*c.parameter) {
      EXPECT_EQ(Parameter(line), c.parameter);
    }
    // The repeating step runs only while the boss line is shown; the other lines have nothing to
    // count.
    EXPECT_EQ(button->IsInvoking("InvokeTimer"), std::string(c.key) == "ID_NEXT_BOSS_FIGHT_IN_X");
  }
}

TEST_F(UIButtonModesMapTest, BelowTheModesMapTheButtonIsLockedWithItsUnlockLine) {
  auto* elements = Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  elements->buttonHeroValley = Engine::GameObject::Create("HeroValley")->AddComponent<UITutorialElement>();
  remote.remote["_GAME_HEROVALLEY_UNLOCK_AT_LEVEL"] = "15";
  // One below the remote limit of 15, so the button is still locked and the line names 16.
  StoryManager::SetLastPassedLevelMain(14);
  Wake(button);
  EXPECT_TRUE(elements->buttonHeroValley->useLock);
  EXPECT_EQ(Key(line), "ID_UNLOCK_AT_X_LEVEL");
  EXPECT_EQ(Parameter(line), "16");
}

// Follows one count-down through its first step, an update, hiding, showing and a resume.
TEST_F(UIButtonModesMapTest, TheBossCountDownStepsEverySecondFromAtOnceAndEachUpdateRestartsIt) {
  StoryManager::SetLastPassedLevelMain(60);
  SetBossInfo(3, 3601);  // the server's clock reads 0 here
  Wake(button);
  EXPECT_EQ(Key(line), "ID_WORLDBOSS_END_IN");
  EXPECT_EQ(Parameter(line), "1h 0m");
  core.Host().Step();  // the first step comes at once
  EXPECT_EQ(button->currentTime, 3600);
  core.Host().StepSeconds(1);
  // 3601 s loses one second at the first frame and another a second later. 3599 s is under an
  // hour, so the text changes from hours to minutes.
  EXPECT_EQ(button->currentTime, 3599);
  EXPECT_EQ(Parameter(line), "59m");

  // Boss type 0 selects the line for the next fight, where type 3 selected the end of the current
  // one. 90061 s is one day, one hour and 61 s, and only the two largest units are shown.
  SetBossInfo(0, 90061);
  EXPECT_EQ(Key(line), "ID_NEXT_BOSS_FIGHT_IN_X");
  EXPECT_EQ(Parameter(line), "1d 1h");
  core.Host().StepSeconds(2.05);
  // Steps at 0, 1 and 2 s take three from 90061. A repetition left over from the first session
  // would have taken off more.
  EXPECT_EQ(button->currentTime, 90058) << "one repetition, restarted";

  // Hidden, it neither counts nor hears of updates; a resume rebuilds it.
  button->GetGameObject()->SetActive(false);
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));
  // The update arrives while the button is hidden, so the old text stays until the next showing
  // reads the new 59 s.
  SetBossInfo(3, 59);
  EXPECT_EQ(Parameter(line), "1d 1h");
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(Parameter(line), "<1m");
  // The boss data stays as it is, so only the resume can replace this marker.
  line->SetText("ID_OTHER");
  core.Host().GetRuntime().SetPaused(true);
  core.Host().GetRuntime().SetPaused(false);
  EXPECT_EQ(Key(line), "ID_WORLDBOSS_END_IN");
}

TEST_F(UIButtonModesMapTest, AResumeWhileDisabledLeavesTheLineAndStartsNoCountDown) {
  StoryManager::SetLastPassedLevelMain(60);
  SetBossInfo(3, 3601);
  Wake(button);
  // Only the component is disabled and its object stays active, so the resume has to respect the
  // disabled state by itself. Starting a count-down here would leave it running on a disabled
  // button.
  button->SetEnabled(false);
  line->SetText("ID_OTHER");
  core.Host().GetRuntime().SetPaused(true);
  core.Host().GetRuntime().SetPaused(false);
  EXPECT_EQ(Key(line), "ID_OTHER");
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));
}

}  // namespace
