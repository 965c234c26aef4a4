// The story reset popup as the story map opens it: its texts by category,
// the story reset and the prestige reset confirmed through to the saved
// progress and the reload of the hub, the waits a failed save or a reward
// popup add, the refusal of both resets in offline game mode, and the locks
// its openers hand it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/NeighbourSlot.h"
#include "screens/clans/RequestManager.h"
#include "engine/ui/TextMesh.h"
#include "screens/fight_entry/StoryResetPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/fight_entry/StoryMapMotionFixture.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::StoryMapMotion {
namespace {

using Popup = StoryResetPopupController;
using Label = Popup::Label;

// Drives the reset popup from its request to the reload of the hub. Open sets the frontier and
// waits for the entrance, Question and Claim wait for the popups that follow, and Cloud lets a
// test decide when a save ends and how. A reload is only counted in reloads, so the map and its
// popups stay there to be checked.
class StoryResetPopup : public StoryMapMotionFixture {
 protected:
  StoryResetPopup() : StoryMapMotionFixture(true) {}

  static VARNPopupManager* Popups() { return VARNPopupManager::Instance(); }
  static PopupController* Front() { return Popups() ? Popups()->GetCurrentPopup() : nullptr; }
  // The screen of type Screen if it sits on the popup in front and is visible. Null covers the
  // other cases alike: no popup, another screen in front, or one that is not visible yet.
  template <class Screen>
  static Screen* Shown() {
    PopupController* front = Front();
    Screen* screen = front ? front->GetComponent<Screen>() : nullptr;
    return screen && front->IsVisible() ? screen : nullptr;
  }

  // The popup of `category` on the frontier, its entrance over.
  Popup* Open(const std::string& category, int32_t frontier) {
    // Stored before the request, because the popup takes its numbers from it: a frontier of 950
    // shows as "950" in the first reset text.
    StoryManager::SetLastPassedLevelMain(frontier);
    Popups()->ShowStoryResetInfo(category);
    // A visible popup still holds the back key while it enters, so the wait also asks for the lock
    // to be gone.
    EXPECT_TRUE(host.RunUntil([] { return Shown<Popup>() && !VARNBackButtonManager::Instance()->isLocked(); }, 300));
    return Shown<Popup>();
  }
  // The confirmation now in front, its entrance over; null when none came.
  PopupController* Question() {
    // The wait's result is not checked here. If it runs out, the type test below returns null and
    // the caller's assertion reports it.
    host.RunUntil([] { return Front() && Front()->Type == EnumPopup::Confirmation && !Front()->IsWhileAnimation(); },
                  200);
    PopupController* front = Front();
    return front && front->Type == EnumPopup::Confirmation ? front : nullptr;
  }
  // The reward claim in front once it has entered.
  RewardClaimPopupController* Claim() {
    // As with the reset popup, the claim is ready only when it is visible and the key's lock is
    // gone.
    host.RunUntil([] { return Shown<RewardClaimPopupController>() && !VARNBackButtonManager::Instance()->isLocked(); },
                  300);
    return Shown<RewardClaimPopupController>();
  }
  // The story reset on frontier 950, tapped and confirmed; null when its
  // popup or its question did not come.
  Popup* OpenAndConfirmReset() {
    Popup* popup = Open("reset", 950);
    if (!popup) return nullptr;
    // The tap only asks the question. Progress changes with the click on the second button below.
    popup->ResetButton();
    PopupController* question = Question();
    EXPECT_NE(question, nullptr);
    if (!question) return nullptr;
    question->buttons[1]->SimulateClick();
    return popup;
  }
  void HideClaim() {
    // Ends the claim at once, without a player's tap; the half second lets its hiding reach the
    // waiting reset.
    Front()->HideClickInstantForced();
    Run(0.5);
  }
  Testing::CloudSaveFake& Cloud() { return *core->data; }
  void PressBackKey() { back->PerformBack(); }
  // Overload for labels, told apart from the screen lookup by its argument. A missing label reads
  // as an empty text, so the comparison fails instead of crashing.
  template <class L>
  static std::string Shown(const Engine::Handle<L>& label) {
    std::string text = label ? label->TextMesh()->Text() : std::string();
    // Wrapped lines are compared as the words they hold.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  static std::string Format(const char* key, const std::vector<std::string>& parameters) {
    return VARNPopupManager::LocalizedFormat(key, parameters);
  }
  // Hides both overloads of the base class: inside these tests an unqualified Active takes a
  // GameObject handle only.
  static bool Active(const Engine::Handle<Engine::GameObject>& o) { return o && o->ActiveSelf(); }

  void SetUp() override {
    StoryMapMotionFixture::SetUp();
    // Newer than the scene manager's, so the reload is counted, not carried
    // out: the hub stays for the checks.
    reloadIntoHub.emplace(SharedManagerNeighbours::ReloadIntoHub, [this](auto) { ++reloads; });
  }
  void TearDown() override {
    // The reverse of SetUp: the entry was added on top of the running hub and goes before the hub
    // does.
    reloadIntoHub.reset();
    StoryMapMotionFixture::TearDown();
  }

  // The test with several cases sets it back to 0 for each one, since the fixture lives through
  // all of them.
  int reloads = 0;
  // Optional because it can be registered only after the base SetUp has built the hub, and has to
  // be dropped at a chosen moment in TearDown.
  std::optional<NeighbourEntry<void(std::function<Engine::Routine()>)>> reloadIntoHub;
};

// What a label shows: its key and its parameters.
struct Text {
  std::string key;
  std::vector<std::string> parameters;
  // Compares the key and the whole parameter list, so a missing, additional or swapped parameter
  // counts as a difference.
  bool operator==(const Text&) const = default;
};
// Used by the test framework to print a mismatch, for example as ID_STORY_RESET_PASSED [950].
std::ostream& operator<<(std::ostream& out, const Text& t) {
  out << t.key;
  for (const std::string& p : t.parameters) out << " [" << p << "]";
  return out;
}
// Reads the key and parameters instead of the rendered text, which makes the check independent of
// language and line wrapping. A missing label gives a key that no case expects, so it shows up as
// a plain mismatch.
Text Of(const Engine::Handle<Label>& label) {
  if (!label) return {"(no label)", {}};
  return {label->labelController.localizedStringKey, label->Parameters()};
}

TEST_F(StoryResetPopup, EachCategoryShowsItsContainerAndFillsItsTexts) {
  struct Case {
    const char* name;
    const char* category;
    // The state stored before the opening: the story level, the prestige level and the last level
    // passed.
    int32_t storyLevel, smallLevel, frontier;
    // The container shown: 0 reset, 1 info, 2 small reset, 3 small info, -1 none.
    int container;
    Text title;
    // Each label the case fills, with what it must show.
    std::vector<std::pair<Engine::Handle<Label> Popup::*, Text>> texts;
  };
  // The reset texts list what one reset adds, the terms list totals. At story level 4 the reset
  // still offers 1, 1, 2, 2, while the terms show 4, 4, 8, 8 now and 5, 5, 10, 10 for level 5. The
  // gold and the level to return to follow the reset's number: 1M and 900 for the first, 1.2M and
  // 950 for the fifth. The last case shows no container, and its label has a key but no
  // parameters.
  const Case cases[] = {
      {"first story reset", "reset", 0, 0, 950, 0, {"ID_STORY_RESET", {}},
       {{&Popup::resetParam1, {"ID_STORY_RESET_PASSED", {"950"}}},
        {&Popup::resetParam2, {"ID_STORY_RESET_RETURN", {"900"}}},
        {&Popup::resetParam3, {"ID_STORY_RESET_KEEP", {}}},
        {&Popup::resetParam4, {"ID_STORY_RESET_GAINS", {"1", "1", "2", "2", "1M", "900"}}}}},
      {"fifth story reset", "reset", 4, 0, 1150, 0, {"ID_STORY_RESET", {}},
       {{&Popup::resetParam2, {"ID_STORY_RESET_RETURN", {"950"}}},
        {&Popup::resetParam4, {"ID_STORY_RESET_GAINS", {"1", "1", "2", "2", "1.2M", "950"}}}}},
      {"story terms", "info", 4, 0, 1000, 1, {"ID_STORY_RESET_INFO", {}},
       {{&Popup::termsParam1, {"ID_STORY_TERMS_LEVEL", {"4"}}},
        {&Popup::termsParam2, {"ID_STORY_TERMS_BONUSES", {"4", "4", "8", "8"}}},
        {&Popup::termsParam3, {"ID_STORY_TERMS_NEXT", {"5"}}},
        {&Popup::termsParam4, {"ID_STORY_TERMS_NEXT_GAINS", {"5", "5", "10", "10", "1.2M", "950"}}}}},
      {"first prestige reset", "small_reset", 0, 0, 60, 2, {"ID_PRESTIGE_LEVEL", {"0"}},
       {{&Popup::smallResetParam1, {"ID_STORY_RESET_PASSED", {"60"}}},
        {&Popup::smallResetParam2, {"ID_PRESTIGE_RESET_RETURN", {"1"}}},
        {&Popup::smallResetParam4, {"ID_PRESTIGE_RESET_GAINS", {"30", "1"}}}}},
      {"prestige terms", "small_info", 0, 3, 200, 3, {"ID_PRESTIGE_LEVEL_TERMS", {}},
       {{&Popup::smallTermsParam2, {"ID_PRESTIGE_LEVEL_RESET_1", {"30", "180"}}}}},
      {"prestige terms at the last levels", "small_info", 0, 14, 200, 3, {"ID_PRESTIGE_LEVEL_TERMS", {}},
       {{&Popup::smallTermsParam2, {"ID_PRESTIGE_LEVEL_RESET_2", {}}}}},
      {"unknown category", "terms", 0, 0, 950, -1, {"ID_STORY_RESET", {}},
       {{&Popup::resetParam1, {"ID_STORY_RESET_PASSED", {}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both levels are set for each case, so nothing carries over from the one before, and set
    // before Open, since the popup fills its texts from them.
    StoryManager::SetStoryLevel(c.storyLevel);
    StoryManager::SetSmallStoryLevel(c.smallLevel);
    Popup* popup = Open(c.category, c.frontier);
    ASSERT_NE(popup, nullptr);
    // The order must match the numbers in Case::container, as the index is compared with them.
    // With -1 no index matches, so all four have to be inactive.
    const Engine::Handle<Engine::GameObject> Popup::*containers[] = {
        &Popup::resetContainer, &Popup::infoContainer, &Popup::smallResetContainer, &Popup::smallInfoContainer};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Active(popup->*containers[i]), i == c.container) << "container " << i;
    EXPECT_EQ(Of(popup->titleLabel), c.title);
    // Checks just the labels the case names; others are left unchecked.
    for (const auto& [label, text] : c.texts) EXPECT_EQ(Of(popup->*label), text);
    // The popup has to be gone before the next case, otherwise Open could find this one still in
    // front.
    popup->InitiateHidePopup();
    ASSERT_TRUE(host.RunUntil([] { return !Front(); }, 200));
  }
}

// Follows each kind of reset through the same steps: question, answer, changed progress, reward
// claim, save, reload. The saves are kept pending until the end, which shows that the claim alone
// does not start the reload.
TEST_F(StoryResetPopup, AConfirmedResetSavesItsProgressAndReloadsTheHubOnceSavedAndClaimed) {
  struct Case {
    const char* name;
    const char* category;
    void (Popup::*button)();
    // The level of the reset's kind before it.
    int32_t levelBefore;
    int32_t frontier;
    std::string question, body;
    int32_t passedAfter;
    // Reads the level of the case's own kind at the moment of the call, so one set of checks
    // serves the story and the prestige reset.
    std::function<int32_t()> level;
    EnumRewardType reward;
    int64_t quantity;
    // Gold and skill points after the reset.
    float gold;
    int32_t skillPoints;
    bool reportsMasterLevel;
  };
  // The sums stay exact in a float: 500 + 1,000,000 is far below 16,777,216, up to which a float
  // holds each whole number. That allows EXPECT_EQ on the gold.
  const float gold = 500;
  Testing::HeldServerRequests held;
  const Case cases[] = {
      {"first story reset", "reset", &Popup::ResetButton, 0, 950, VARNPopupManager::Localized("ID_STORY_RESET"),
       Format("ID_STORY_RESET_CONFIRMATION", {"900"}), 900, [] { return StoryManager::StoryLevel(); },
       EnumRewardType::Gold, 1'000'000, gold + 1'000'000, 5, true},
      {"fifth story reset", "reset", &Popup::ResetButton, 4, 1150, VARNPopupManager::Localized("ID_STORY_RESET"),
       Format("ID_STORY_RESET_CONFIRMATION", {"950"}), 950, [] { return StoryManager::StoryLevel(); },
       EnumRewardType::Gold, 1'200'000, gold + 1'200'000, 5, true},
      {"first prestige reset", "small_reset", &Popup::SmallResetButton, 0, 75, Format("ID_PRESTIGE_LEVEL", {"1"}),
       Format("ID_STORY_RESET_CONFIRMATION", {"1"}), 0, [] { return StoryManager::SmallStoryLevel(); },
       EnumRewardType::SkillPoint, 30, gold, 35, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // levelBefore belongs to one kind of reset only; the other kind starts at 0.
    const bool story = std::string(c.category) == "reset";
    StoryManager::SetStoryLevel(story ? c.levelBefore : 0);
    StoryManager::SetSmallStoryLevel(story ? 0 : c.levelBefore);
    // A story reset leaves these 5 points alone; the prestige reset adds its 30 and ends at 35.
    SharedManager::SetskillPoints(5);
    SharedManager* shared = SharedManager::Instance();
    shared->SetGold(gold);
    // Without this the prestige case, which must send no master-level report, would find the one
    // from the story case before it.
    held.Clear();
    reloads = 0;
    Popup* popup = Open(c.category, c.frontier);
    ASSERT_NE(popup, nullptr);
    (popup->*c.button)();
    PopupController* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title->TextMesh()->Text(), c.question);
    EXPECT_EQ(Shown(question->Body), c.body);
    EXPECT_EQ(c.level(), c.levelBefore) << "nothing changes before the answer";
    // Counted just before the answer, because setting up the case may have asked for saves of its
    // own.
    const size_t savesBefore = Cloud().saveRequests.size();
    question->buttons[1]->SimulateClick();
    // Short on purpose: the new progress has to be in place at once, before the reward is claimed
    // or a save has ended.
    Run(0.05);

    // The frontier drops to the level named in the question, 950 to 900 for the first story reset
    // and 75 to 0 for the prestige reset, and the current arena level follows it.
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), c.passedAfter);
    EXPECT_EQ(shared->CurrentArenaLevel(), c.passedAfter);
    EXPECT_EQ(c.level(), c.levelBefore + 1);
    EXPECT_EQ(shared->Gold(), c.gold);
    EXPECT_EQ(SharedManager::skillPoints(), c.skillPoints);
    const auto reports = held.Of("ReportHighscore");
    // The emptiness test comes first, since back() on an empty list is undefined.
    const bool reported =
        !reports.empty() && held.Field(*reports.back(), "C") == RequestManager::MasterLevelCategory;
    EXPECT_EQ(reported, c.reportsMasterLevel);
    if (reported) {
      // The report carries the new level: 1 after the first reset, 5 after the fifth.
      EXPECT_EQ(held.Field(*reports.back(), "S"), std::to_string(c.levelBefore + 1));
    }
    EXPECT_GT(Cloud().saveRequests.size(), savesBefore) << "the reset's progress goes to the cloud";

    RewardClaimPopupController* claim = Claim();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->currentRewardType, c.reward);
    EXPECT_EQ(claim->currentRewardQuantity, c.quantity);
    // A second tap, or the key, while the reset waits changes nothing more.
    popup->ResetButton();
    // Both buttons are tried whatever the case, so a running reset of one kind has to refuse the
    // other kind as well.
    popup->SmallResetButton();
    HideClaim();
    PressBackKey();
    // Longer than the 2 s a reset without a reward waits after its save, so a reload that ignored
    // the pending save would show here.
    Run(3);
    EXPECT_EQ(c.level(), c.levelBefore + 1);
    EXPECT_EQ(reloads, 0) << "no reload before the save has succeeded";
    EXPECT_EQ(Shown<Popup>(), popup) << "the popup stays until the reload";
    EXPECT_FALSE(InputOn()) << "the input stays off until the reload";
    while (!Cloud().pending.empty()) Cloud().Complete(true);
    // The claim has already gone, so the finished save was the last thing waited for and the
    // reload comes almost at once.
    Run(0.1);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(InputOn());
    Run(3);
    EXPECT_EQ(reloads, 1) << "one reload";
    // The counted reload takes nothing down, so the popup is still open and must be removed before
    // the next case.
    Popups()->Clear();
    Run(0.1);
  }
}

// Takes the popup away between the claim and the save. The reset must then hand the input back and
// drop its reload, even though the save succeeds later.
TEST_F(StoryResetPopup, APopupGoneWhileItsResetWaitsForTheSaveLeavesTheInputOnAndNeverReloads) {
  StoryManager::SetStoryLevel(0);
  Popup* popup = OpenAndConfirmReset();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(Claim(), nullptr);
  HideClaim();
  // Makes sure the reset had really switched the input off; otherwise finding it on afterwards
  // would prove nothing.
  ASSERT_FALSE(InputOn());
  Engine::GameObject::Destroy(popup->GetGameObject());
  Run(0.1);
  EXPECT_TRUE(InputOn());
  while (!Cloud().pending.empty()) Cloud().Complete(true);
  // Leaves time for a late reload to show itself.
  Run(3);
  EXPECT_EQ(reloads, 0);
}

// The reward popup is the reset's wait: gone before it hid, it still ends
// that wait (a clear of the popups takes the reset popup along instead).
TEST_F(StoryResetPopup, ARewardPopupDestroyedBeforeItHidStillLetsTheResetReloadOnce) {
  StoryManager::SetStoryLevel(0);
  Popup* popup = OpenAndConfirmReset();
  ASSERT_NE(popup, nullptr);
  RewardClaimPopupController* claim = Claim();
  ASSERT_NE(claim, nullptr);
  // A handle turns false once its object is destroyed, which a raw pointer could not tell.
  const Engine::Handle<Popup> stays(popup);
  Engine::GameObject::Destroy(claim->GetGameObject());
  // Time for the destroyed claim to end the reset's wait. The save is still pending, so nothing
  // may reload yet.
  Run(0.5);
  EXPECT_TRUE(stays) << "the reset popup stays until the reload";
  EXPECT_EQ(reloads, 0) << "not before the save";
  while (!Cloud().pending.empty()) Cloud().Complete(true);
  Run(0.5);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(InputOn());
  Run(3);
  EXPECT_EQ(reloads, 1);
  Popups()->Clear();
  Run(0.1);
}

TEST_F(StoryResetPopup, WithoutAGoldRewardTheHubReloadsTwoSecondsAfterTheSaveThatSucceeds) {
  // Both gold rewards are set to 0 before the reset, so no claim comes and the reload depends on
  // the save and the 2 s delay alone.
  Testing::RemoteParametersFake remote;
  remote.remote["_GAME_STORY_RESET_GOLD_REWARD"] = "0";
  remote.remote["_GAME_STORY_RESET_GOLD_REWARD2"] = "0";
  // A report that fails is sent once more after 1 s, with the level then stored.
  Testing::HeldServerRequests held;
  ASSERT_NE(OpenAndConfirmReset(), nullptr);
  ASSERT_EQ(held.Of("ReportHighscore").size(), 1u);
  held.Of("ReportHighscore")[0]->Fail(OPLUX::ErrorType::Timeout, "offline");
  // Half of the 1 s before the retry: still a single report. The 0.6 s further down bring it to
  // 1.1 s, and the second one is there.
  Run(0.5);
  EXPECT_EQ(StoryManager::StoryLevel(), 1);
  EXPECT_EQ(Shown<RewardClaimPopupController>(), nullptr) << "no reward to claim";
  ASSERT_EQ(held.Of("ReportHighscore").size(), 1u);
  Run(0.6);
  ASSERT_EQ(held.Of("ReportHighscore").size(), 2u);
  EXPECT_EQ(held.Field(*held.Of("ReportHighscore")[1], "S"), "1");
  // The second failure is final, as the 3 s after it bring no third report.
  held.Of("ReportHighscore")[1]->Fail(OPLUX::ErrorType::Timeout, "offline");
  Run(3);
  EXPECT_EQ(held.Of("ReportHighscore").size(), 2u) << "retried once";

  // The first save fails: another starts, and the reload waits for it.
  ASSERT_FALSE(Cloud().pending.empty());
  // Taken before the failure, so that growth can only mean that another save was started.
  const size_t saves = Cloud().saveRequests.size();
  Cloud().Complete(false);
  ASSERT_TRUE(host.RunUntil([&] { return Cloud().saveRequests.size() > saves; }, 1000));
  // More than 2 s after the failed save and still no reload: a failure does not start the delay.
  Run(3);
  EXPECT_EQ(reloads, 0);
  while (!Cloud().pending.empty()) Cloud().Complete(true);
  // The delay counts from the save that succeeded. At 1.9 s there is no reload, at 2.1 s there is
  // one.
  Run(1.9);
  EXPECT_EQ(reloads, 0) << "not before 2 s";
  Run(0.2);
  EXPECT_EQ(reloads, 1);
}

TEST_F(StoryResetPopup, InOfflineGameModeNeitherResetStartsAndTheNoInternetPopupShows) {
  const struct Case {
    const char* category;
    void (Popup::*button)();
    int32_t frontier;
  } cases[] = {{"reset", &Popup::ResetButton, 950}, {"small_reset", &Popup::SmallResetButton, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    StoryManager::SetStoryLevel(0);
    StoryManager::SetSmallStoryLevel(0);
    Popup* popup = Open(c.category, c.frontier);
    ASSERT_NE(popup, nullptr);
    // Switched on only after the popup is open, so the refusal tested is that of the button and
    // not of the opening.
    SharedManager::IsOfflineGameMode = true;
    (popup->*c.button)();
    // The no-internet popup has the same type as the reset's question, so the same helper finds
    // it; its title tells the two apart.
    PopupController* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title->TextMesh()->Text(), VARNPopupManager::Localized("ID_MULTIPLAYER_ERROR_TITLE"));
    EXPECT_FALSE(popup->IsResetUnderway());
    // The flag is static, so it is put back for the next case.
    SharedManager::IsOfflineGameMode = false;
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), c.frontier);
    EXPECT_EQ(StoryManager::StoryLevel(), 0);
    EXPECT_EQ(StoryManager::SmallStoryLevel(), 0);
    Popups()->Clear();
    Run(0.1);
  }
}

// Waits until the ranking is visible and the key is free, then checks that the opener's lock and
// the switched-off input have both been given back.
TEST_F(StoryResetPopup, TheRankingOpensOverTheTermsAndItsEntranceGivesTheInputAndTheKeyBack) {
  Popup* popup = Open("info", 950);
  ASSERT_NE(popup, nullptr);
  popup->RankingButton();
  ASSERT_TRUE(host.RunUntil(
      [] { return Shown<SurvivalRankingPopupController>() && !VARNBackButtonManager::Instance()->isLocked(); }, 300));
  EXPECT_EQ(Shown<SurvivalRankingPopupController>()->category, "master_level");
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(back->LockCounter(), 0);
  Popups()->Clear();
  Run(0.1);
}

// Both ranking openers hand the key and the input to the ranking's request:
// a ranking that goes in its entrance gives them back with it.
TEST_F(StoryResetPopup, ARankingDestroyedInItsEntranceGivesBackTheKeyAndTheInputItsOpenerHanded) {
  // No prestige reward after the map's opening: its own entrance would
  // still hold the key when the ranking goes.
  VARNSaveLoadManager::Instance().SetBoolFromCore(Tweens::PrestigeLevelsKey, false);
  for (const bool fromTerms : {false, true}) {
    SCOPED_TRACE(fromTerms ? "from the terms" : "from the map");
    if (fromTerms) {
      Popup* popup = Open("info", 950);
      ASSERT_NE(popup, nullptr);
      popup->RankingButton();
    } else {
      // The map must be at a value where its ranking button can be tapped, and its opening has to
      // be over before the tap.
      Show(StoryManager::ResetValue());
      Opened();
      map->RankingButton();
    }
    // Checked before a frame has run since the tap: the opener itself takes the key and the input,
    // before the ranking exists.
    EXPECT_TRUE(back->isLocked());
    EXPECT_FALSE(InputOn());
    // Stops when the frame is shown but the ranking's own entrance is still running, the moment at
    // which it is to be destroyed.
    ASSERT_TRUE(host.RunUntil(
        [] { return Front() && Front()->GetComponent<SurvivalRankingPopupController>() && Front()->IsShowFinished; },
        300));
    Engine::GameObject::Destroy(Front()->GetGameObject());
    Run(0.1);
    EXPECT_EQ(back->LockCounter(), 0);
    // The count and the list of holders are checked separately: a leftover holder must not hide
    // behind a count of 0.
    EXPECT_TRUE(back->LockHolders().empty());
    EXPECT_TRUE(InputOn());
    Popups()->Clear();
    Run(0.1);
    // Only the first pass opened the map.
    if (!fromTerms) Close();
  }
}

TEST_F(StoryResetPopup, TheMapsOpenersHandTheirLocksToThePopupWhichGivesThemBackOnce) {
  const struct Case {
    const char* name;
    void (Map::*tap)();
    // The opener switches the input off and holds the key for the request.
    bool holds;
  } cases[] = {
      {"advance", &Map::AdvanceButton, true},
      {"reset info", &Map::ResetInfoButton, true},
      {"small advance", &Map::SmallAdvanceButton, true},
      {"small reset info", &Map::SmallResetInfoButton, false},
  };
  // As in the test before: a prestige reward popup after the map's opening would hold the key too
  // and disturb the counts.
  VARNSaveLoadManager::Instance().SetBoolFromCore(Tweens::PrestigeLevelsKey, false);
  // Each opener is run twice, once with the popup entering and closing normally and once with it
  // destroyed on the way in. Both ends must leave no lock behind.
  for (const bool destroyedEntering : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (destroyedEntering ? ", destroyed entering" : ""));
      // The small buttons belong to the map's prestige value, the other two to its story value.
      const bool small = std::string(c.name).starts_with("small");
      Show(small ? StoryManager::SmallResetValue() : StoryManager::ResetValue());
      Opened();
      (map->*c.tap)();
      // Read right after the tap, so it shows the opener's lock alone. The small reset info takes
      // none; the key is locked there only once the popup enters.
      EXPECT_EQ(back->isLocked(), c.holds);
      EXPECT_EQ(InputOn(), !c.holds);
      ASSERT_TRUE(host.RunUntil([] { return Front() && Front()->GetComponent<Popup>(); }, 200));
      PopupController* popup = Front();
      ASSERT_TRUE(host.RunUntil([&] { return popup->IsShowFinished; }, 200));
      EXPECT_TRUE(back->isLocked()) << "the entrance holds the key";
      // Neither the key nor the close button does anything meanwhile.
      PressBackKey();
      popup->GetComponent<Popup>()->CloseButton();
      if (destroyedEntering) {
        Engine::GameObject::Destroy(popup->GetGameObject());
        Run(0.1);
      } else {
        Run(0.5);
        // Still in front after the entrance, so the early key and close button were ignored and
        // not carried out late.
        EXPECT_EQ(Front(), popup);
        EXPECT_TRUE(popup->IsVisible());
        // Once in, the key closes it.
        PressBackKey();
        EXPECT_TRUE(host.RunUntil([] { return !Front(); }, 200));
      }
      // Exactly 0: a lock given back twice would be as wrong as one kept.
      EXPECT_EQ(back->LockCounter(), 0);
      EXPECT_TRUE(back->LockHolders().empty());
      EXPECT_TRUE(InputOn());
      Popups()->Clear();
      Run(0.1);
      Close();
    }
  }
}

}  // namespace
}  // namespace Quenthal::StoryMapMotion
