// What the story map does once it has opened: it pays out the skill points
// the small story resets earned, announces hard mode once, leaves the first
// scripted fight to the mentor's dimmer, and gives the first defeat's hint.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/screens/fight_entry/StoryMapMotionFixture.h"

namespace Quenthal::StoryMapMotion {
namespace {

// Opens the story map on a chosen frontier and checks what follows the opening: popups, saved
// values, skill points and the mentor. Each test first puts its state into the save and the
// managers, then opens the map, lets time run and reads the results back. That state is reached
// through shared instances and outlives a single opening, so a test that opens the map repeatedly
// must set its values again.
class ArenaMapRewards : public StoryMapMotionFixture {
 protected:
  ArenaMapRewards() : StoryMapMotionFixture(true) {}

  // Null covers three cases: no current popup, a popup without this component, or one that isn't
  // visible. A null result for one type therefore doesn't prove that the screen is free of popups.
  template <class Popup>
  static Popup* Shown() {
    VARNPopupManager* popups = VARNPopupManager::Instance();
    PopupController* shown = popups ? popups->GetCurrentPopup() : nullptr;
    Popup* popup = shown ? shown->GetComponent<Popup>() : nullptr;
    return popup && shown->IsVisible() ? popup : nullptr;
  }
  // Needs a current popup, so call it only after Shown has returned one. A failed ASSERT leaves
  // only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void HideShown() {
    VARNPopupManager::Instance()->GetCurrentPopup()->HideClickInstantForced();
    ASSERT_TRUE(host.RunUntil([] { return !VARNPopupManager::Instance()->GetCurrentPopup(); }, 300));
  }
  // The opening, the selector's and a second more, for any popup to come.
  void OpenAndWait(int32_t frontier) {
    Show(frontier);
    Run(3);
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
};

TEST_F(ArenaMapRewards, TheSmallResetsPointsArePaidAndHardModeIsAnnouncedOnce) {
  // Frontier 130 is tier 130 / 60 = 2, and 1000 is tier 16, past the first hard tier, 15. When
  // hard mode and points fall together, a single hard_mode popup carries both.
  const struct Case {
    const char* name;
    int32_t frontier;
    int32_t points;
    const char* category;  // nullptr: no popup
    int32_t smallLevel;    // after the opening
  } cases[] = {
      {"nothing earned below hard mode", 130, 0, nullptr, 3},
      {"points below hard mode", 130, 30, "reward", 3},
      {"hard mode reached with nothing earned", 1000, 0, "hard_mode", 15},
      {"hard mode reached with points", 1000, 12, "hard_mode", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case because a hard mode case leaves the flag false and a payout leaves
    // the points at 0.
    Save().SetBoolFromCore(Tweens::PrestigeLevelsKey, true);
    Save().SetIntFromCore(Tweens::SmallResetPointsKey, c.points);
    StoryManager::SetSmallStoryLevel(3);
    SharedManager::SetskillPoints(100);
    log.Clear();
    OpenAndWait(c.frontier);
    EXPECT_EQ(StoryManager::SmallStoryLevel(), c.smallLevel);
    auto* prestige = Shown<PrestigeLevelRewardPopupController>();
    // This branch must end in continue: the checks below build strings from category, which can't
    // be null there.
    if (!c.category) {
      EXPECT_EQ(prestige, nullptr);
      EXPECT_EQ(SharedManager::skillPoints(), 100);
      EXPECT_FALSE(log.Contains("Prestige:"));
      Close();
      continue;
    }
    ASSERT_NE(prestige, nullptr);
    EXPECT_EQ(prestige->category, c.category);
    EXPECT_EQ(prestige->value, c.points);
    EXPECT_TRUE(log.Contains(std::string("Prestige: ") + c.category + " " + std::to_string(c.points)));
    EXPECT_EQ(SharedManager::skillPoints(), 100) << "nothing is paid before the popup hides";
    ASSERT_NO_FATAL_FAILURE(HideShown());
    // The claim popup comes only after the first has gone. With 12 points the total is already 112
    // while the claim is still showing.
    Run(1);
    EXPECT_EQ(SharedManager::skillPoints(), 100 + c.points);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Save().GetIntFromCore(Tweens::SmallResetPointsKey, -1), 0);
    auto* claim = Shown<RewardClaimPopupController>();
    if (c.points > 0) {
      ASSERT_NE(claim, nullptr);
      EXPECT_EQ(claim->currentRewardType, EnumRewardType::SkillPoint);
      EXPECT_EQ(claim->currentRewardQuantity, c.points);
      ASSERT_NO_FATAL_FAILURE(HideShown());
      Run(0.5);
      EXPECT_TRUE(InputOn());
    } else {
      EXPECT_EQ(claim, nullptr) << "nothing to claim";
    }
    const bool hard = std::string(c.category) == "hard_mode";
    // With true as the default, the hard mode cases pass only if false was really stored.
    EXPECT_EQ(Save().GetBoolFromCore(Tweens::PrestigeLevelsKey, true), !hard);
    Close();
    if (!hard) continue;
    // Announced once: the next opening ends before any reward.
    log.Clear();
    OpenAndWait(c.frontier);
    EXPECT_EQ(Shown<PrestigeLevelRewardPopupController>(), nullptr);
    EXPECT_FALSE(log.Contains("Prestige:"));
    Close();
  }
}

TEST_F(ArenaMapRewards, TheFirstFightGetsOnlyTheMentorsDimmer) {
  // Points are left pending so that the missing popup means the payout was held back, not that
  // nothing was owed.
  Save().SetIntFromCore(Tweens::SmallResetPointsKey, 30);
  tutorial->fightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  OpenAndWait(0);
  MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  EXPECT_TRUE(mentor->onlyDimmer);
  EXPECT_TRUE(mentor->currentText.empty()) << "no words, only the dimmer";
  EXPECT_EQ(Shown<PrestigeLevelRewardPopupController>(), nullptr);
  EXPECT_FALSE(back->isLocked()) << "the hub's level went back before the dimmer";
  EXPECT_EQ(Save().GetIntFromCore(Tweens::SmallResetPointsKey, 0), 30) << "kept for a later opening";
}

TEST_F(ArenaMapRewards, TheFirstDefeatsHintShowsOnceAtTheEndOfTheOpening) {
  TutorialManager* manager = TutorialManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->SetTutorialFirstLose(EnumTutorialFirstLose::Unlocked);
  MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  Show(130);
  Run(1.0);
  EXPECT_TRUE(mentor->currentAudioID.empty()) << "not before the opening's end";
  // Together with the run before it, this places the hint between 1.0 and 1.2 seconds after Show.
  Run(0.2);
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_FIRST_LOSE");
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_TUTORIAL_FIRST_LOSE"));
  // The step is finished as soon as the hint appears, before any tap.
  EXPECT_EQ(static_cast<EnumTutorialFirstLose>(manager->currentTutorialFirstLose), EnumTutorialFirstLose::Finished);
  // The hint takes its tap; the opening's level goes back meanwhile.
  Run(1);
  EXPECT_FALSE(map->isTweening);
  // Other holders may still lock the back button here, so only the opening's own entry is ruled
  // out, and only at the front.
  EXPECT_TRUE(back->LockHolders().empty() || back->LockHolders().front() != "test: story map");
}

}  // namespace
}  // namespace Quenthal::StoryMapMotion
