// The story-map button's line: the tutorial fight's number, then the next
// story level, coloured from the remote hard-mode level on.

#include "screens/hub/UIButtonArena.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/records/StoryManager.h"
#include "engine/core/Object.h"
#include "tests/screens/hub/HubButtonsFixture.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialFightAndInventoryStep;

// The button is built in SetUp but woken by each test, so that progress and remote values can be
// arranged before its first refresh.
class UIButtonArenaTest : public Testing::HubButtonsFixture {
 protected:
  void SetUp() override {
    HubButtonsFixture::SetUp();
    // The hard-mode line is built as finished text around the level, so the test needs a known
    // wording: "Level {0}" with 901 gives "Level 901".
    SetText("ID_LEVEL_LONG_X", "Level {0}");
    button = Make<UIButtonArena>("ButtonArena", &line);
    button->labelInfo = line;
  }

  Testing::TutorialProgressFake tutorial{false, true};
  UIButtonArena* button = nullptr;
  Label* line = nullptr;
};

TEST_F(UIButtonArenaTest, TheLineFollowsTheTutorialFightsThenTheNextLevelInTheHardModeColour) {
  struct Case {
    Step step;
    int32_t passed;
    const char* hardModeFrom;  // the remote value, "" for its default (900)
    const char* key;
    const char* parameter;
    const char* direct;
  };
  // The level shown is the passed one plus one, and the colour starts once the passed level
  // reaches the limit. With a limit of 50, 49 passed gives a plain 50 and 50 passed gives a
  // coloured 51. During a tutorial fight the passed level plays no part.
  const Case cases[] = {
      {Step::FirstFight, 899, "", "ID_TUTORIAL_LEVEL", "1", ""},
      {Step::SeventhFight, 899, "", "ID_TUTORIAL_LEVEL", "7", ""},
      {Step::Congratulations, 899, "", "ID_LEVEL_LONG_X", "900", ""},
      {Step::Finished, 899, "", "ID_LEVEL_LONG_X", "900", ""},
      {Step::Finished, 900, "", "", "", "<color=#FF624FFF>Level 901</color>"},
      {Step::Finished, 49, "50", "ID_LEVEL_LONG_X", "50", ""},
      {Step::Finished, 50, "50", "", "", "<color=#FF624FFF>Level 51</color>"},
  };
  Wake(button);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + " at " + std::to_string(c.passed));
    tutorial.fightAndInventoryStep = c.step;
    // A remote value would carry over into the next case, so cases that want the default erase it.
    if (*c.hardModeFrom) remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = c.hardModeFrom;
    else remote.remote.erase("_GAME_HARDCORE_MODE_FROM_LEVEL");
    StoryManager::SetLastPassedLevelMain(c.passed);  // stored, so the line refreshes
    EXPECT_EQ(Key(line), c.key);
    if (*c.key) {
      EXPECT_EQ(Parameter(line), c.parameter);
    }
    EXPECT_EQ(Direct(line), c.direct);
  }
}

TEST_F(UIButtonArenaTest, EnablingRefreshesAndADestroyedButtonHearsNoMore) {
  tutorial.fightAndInventoryStep = Step::Finished;
  // Stored before the button wakes, so the 42 below can only come from the refresh on enabling.
  StoryManager::SetLastPassedLevelMain(41);
  Wake(button);
  EXPECT_EQ(Parameter(line), "42");
  // While hidden it still hears of stored levels; shown again, it refreshes.
  button->GetGameObject()->SetActive(false);
  StoryManager::SetLastPassedLevelMain(42);
  EXPECT_EQ(Parameter(line), "43");
  // The marker text replaces the correct line, so its return proves that showing the button
  // refreshes it.
  line->SetText("ID_OTHER", "x");
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(Key(line), "ID_LEVEL_LONG_X");
  EXPECT_EQ(Parameter(line), "43");

  const size_t before = StoryManager::lastPassedLevelMainAction.Count();
  Engine::Object::Destroy(button->GetGameObject());
  // The step lets the destruction take place before the listeners are counted again.
  core.Host().Step();
  EXPECT_EQ(StoryManager::lastPassedLevelMainAction.Count(), before - 1);
  // With the button gone, a listener left behind would be called on a destroyed object here.
  StoryManager::SetLastPassedLevelMain(43);
}

}  // namespace
