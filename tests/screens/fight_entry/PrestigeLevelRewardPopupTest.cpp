// The prestige reward popup as the story map opens it: the body by category,
// the title with the stored prestige level, and an entrance during which
// neither OK nor the back key closes it.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "tests/screens/fight_entry/StoryMapMotionFixture.h"

namespace Quenthal::StoryMapMotion {
namespace {

using Popup = PrestigeLevelRewardPopupController;

// Requests the reward popup from the popup manager, on the story map's fixture set online, and
// reads it back as the popup in front. Open returns when the frame is shown but the entrance is
// still running, so a test that wants to close the popup must let the entrance end first.
class PrestigeLevelRewardPopup : public StoryMapMotionFixture {
 protected:
  PrestigeLevelRewardPopup() : StoryMapMotionFixture(true) {}

  static PopupController* Front() {
    VARNPopupManager* popups = VARNPopupManager::Instance();
    return popups ? popups->GetCurrentPopup() : nullptr;
  }
  // The popup once its frame is shown; its entrance has just begun.
  Popup* Open(const std::string& category, int32_t value, VARNPopupManager::Action hidden = {}) {
    VARNPopupManager::Instance()->ShowPrestigeLevelReward(category, value, {}, std::move(hidden));
    // EXPECT rather than ASSERT, since a fatal assertion can't leave a function that returns a
    // value. The return below therefore looks at Front again and hands the caller null if nothing
    // came.
    EXPECT_TRUE(host.RunUntil([] { return Front() && Front()->IsShowFinished; }, 200));
    return Front() ? Front()->GetComponent<Popup>() : nullptr;
  }
};

TEST_F(PrestigeLevelRewardPopup, TheBodyTellsThePointsOrTheEndOfThePrestigeLevelsByCategory) {
  const std::string complete = VARNPopupManager::Localized("ID_PRESTIGE_LEVEL_RESET_2");
  const auto reward = [](const char* points) {
    return VARNPopupManager::Localized("ID_REWARD:") + "\n<color=#A6F87EFF>" +
           VARNPopupManager::LocalizedFormat("ID_SKILL_POINTS_PARAM", points) + "</color>";
  };
  // Hard mode with 45 points joins both texts with a line break; with 0 it drops the points and
  // keeps the closing text alone. The last category leaves the body empty although its value is
  // 45.
  const struct Case {
    const char* category;
    int32_t value;
    std::string body;
  } cases[] = {
      {"reward", 90, reward("90")},
      {"hard_mode", 0, complete},
      {"hard_mode", 45, reward("45") + "\n" + complete},
      {"terms", 45, ""},
  };
  StoryManager::SetSmallStoryLevel(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.value));
    Popup* popup = Open(c.category, c.value);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel->TextMesh()->Text(), VARNPopupManager::LocalizedFormat("ID_PRESTIGE_LEVEL", "4"));
    // The label's text as set, before any wrapping.
    EXPECT_EQ(popup->bodyLabel->labelController.nonLocalizedText, c.body);
    // Outlasts the 0.4 s entrance. Before its end OK does nothing, and the wait for an empty front
    // would run out.
    Run(0.5);
    popup->OkButton();
    ASSERT_TRUE(host.RunUntil([] { return !Front(); }, 200));
  }
}

TEST_F(PrestigeLevelRewardPopup, OkAndTheBackKeyWaitForTheEntranceThatBringsThePanelIn) {
  int hidden = 0;
  // Requested without Open, which returns only once the frame is shown: the panel's starting pose
  // has to be read before that.
  VARNPopupManager::Instance()->ShowPrestigeLevelReward("reward", 30, {},
                                                        VARNPopupManager::Action([&] { ++hidden; }));
  ASSERT_TRUE(host.RunUntil([] { return Front() != nullptr; }, 200));
  Popup* popup = Front()->GetComponent<Popup>();
  ASSERT_NE(popup, nullptr);
  auto* tweens = popup->tweensController.Get();
  Engine::Transform* panel = tweens->container.Get();
  ASSERT_TRUE(panel && tweens->overlay);
  // As made: lifted and shrunk.
  EXPECT_FLOAT_EQ(panel->LocalPosition().y, 500);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.7f);
  ASSERT_TRUE(host.RunUntil([&] { return Front()->IsShowFinished; }, 200));
  EXPECT_TRUE(back->isLocked());
  // Both ways to close are tried inside the entrance; the popup must still be in front 0.35 s
  // later.
  popup->OkButton();
  back->PerformBack();
  Run(0.35);
  EXPECT_EQ(Front(), popup->popupController.Get());
  EXPECT_TRUE(back->isLocked()) << "locked until the entrance's 0.4 s are over";
  // Brings the time to 0.45 s, just past the entrance's 0.4 s.
  Run(0.1);
  EXPECT_FALSE(back->isLocked());
  EXPECT_FLOAT_EQ(panel->LocalPosition().y, tweens->ePosContainer);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(tweens->overlay->GetColor().a, 0.75f);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(hidden, 0);

  // The key now closes the popup and the callback runs once, so the early presses were dropped and
  // not kept for later.
  back->PerformBack();
  ASSERT_TRUE(host.RunUntil([] { return !Front(); }, 200));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
}  // namespace Quenthal::StoryMapMotion
