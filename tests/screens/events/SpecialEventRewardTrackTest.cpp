// The special events' reward track on the screen: the main menu's bar and
// tiles, the result's bar filling from the medals held before the fight and
// lighting only the tiers it passes with their flag, the claim of a gold
// tier and of a chest tier, and a second set-up starting anew.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Transform.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/events/SpecialEventsScreenFixture.h"

namespace Quenthal::Testing {
namespace {

// Adds two helpers to the shared screen fixture: Hold puts medals and claim flags in place before
// a screen opens, and States reads the tiles back in tier order, so index i in a test is tier i.
class SpecialEventRewardTrack : public SpecialEventsScreenFixture {
 protected:
  // 120 medals held, the tiers at 50 and 100 flagged as given.
  void Hold(std::vector<int32_t> flags) {
    // The count goes straight into the save because SetpointsInEvent would flag the tiers it
    // crosses and so disturb the flags that the test chose.
    VARNSaveLoadManager::Instance().SetIntFromCoreOP(SpecialEventsManager::PointsKey, 120);
    // The list is changed through the returned reference and then written out by a separate call,
    // so the list in memory and its saved text agree when the screen opens.
    events->rewardsToClaim() = std::move(flags);
    events->SaveRewardsToClaim();
  }
  static std::vector<State> States(const UISpecialEventRewardsController& track) {
    std::vector<State> states;
    for (const auto& tile : track.rewardContainers) states.push_back(tile->currentRewardState);
    return states;
  }
};

TEST_F(SpecialEventRewardTrack, TheMainMenuShowsTheMedalsAtOnce) {
  Hold({1, 0, 0, 0, 0});
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  UISpecialEventRewardsController* track = screen->rewardsController.Get();
  ASSERT_NE(track, nullptr);
  // A full bar is 300 medals, so 120 held give 120 / 300 = 0.4.
  EXPECT_FLOAT_EQ(track->progressRewards->Value(), 0.4f);
  ASSERT_EQ(track->rewardContainers.size(), 5u);
  // The state follows from two things, the medals and the flag. The tier at 50 is reached and
  // flagged, so it can be claimed; the one at 100 is reached without a flag, which reads as
  // already claimed; the rest lie beyond 120.
  EXPECT_EQ(States(*track), (std::vector<State>{State::ReadyToClaim, State::Claimed, State::NotEarned, State::NotEarned,
                                                 State::NotEarned}));
  EXPECT_FLOAT_EQ(track->rewardContainers[0]->GetTransform()->LocalPosition().x, -138);
  EXPECT_FLOAT_EQ(track->rewardContainers[4]->GetTransform()->LocalPosition().x, 282);
  // The number in a tile's name counts from 0, like its index in the list.
  EXPECT_EQ(track->rewardContainers[2]->GetGameObject()->Name(), "Container - Reward - 2");

  // The developers' medal button sets the track up anew, not twice over.
  screen->IncreaseNumberOfMedals();
  Step();
  // Both counts are needed: the list could be rebuilt correctly while the old tiles stayed under
  // the parent, which would then have ten children.
  EXPECT_EQ(track->rewardContainers.size(), 5u);
  EXPECT_EQ(track->containerRewardsParent->ChildCount(), 5);
}

TEST_F(SpecialEventRewardTrack, TheResultsBarFillsFromBeforeTheFightAndLightsOnlyThePassedFlaggedTier) {
  Hold({0, 1, 0, 0, 0});
  // The 30 medals of the fight are already part of the 120 held, so the track starts from 120 - 30
  // = 90. That gives 90 / 300 = 0.3 for the bar before the fight and 0.4 after it.
  Screen* screen = Open(Location::GameResult, 30);
  ASSERT_NE(screen, nullptr);
  UISpecialEventRewardsController* track = screen->rewardsController.Get();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->currentMedalsQuantity, 90);
  EXPECT_FLOAT_EQ(track->valueProgressBar, 0.3f);
  EXPECT_FLOAT_EQ(track->valueProgressBarEarned, 0.4f);
  EXPECT_EQ(States(*track)[0], State::Claimed) << "reached before the fight";
  // The tier at 100 lies between 90 and 120. Although it is flagged, it has to wait for the bar to
  // reach it before it lights.
  EXPECT_EQ(States(*track)[1], State::NotEarned) << "reached by this fight";

  track->TweenProgress();
  // Just past 0.6 seconds the bar still stands near its start, so nothing may have lit yet.
  StepSeconds(0.61);
  EXPECT_NEAR(track->progressRewardsInGame->Value(), 0.3f, 0.01f);
  EXPECT_EQ(States(*track)[1], State::NotEarned);
  // One third is the tier's place on the bar, 100 / 300. Running until the bar is there, instead
  // of for a fixed time, keeps the check independent of the exact curve of the movement.
  ASSERT_TRUE(host.RunUntil([&] { return track->progressRewardsInGame->Value() >= 1.0f / 3; }, 100));
  // The tile lights some time after the bar passes it, so the test allows 0.7 seconds before it
  // looks.
  StepSeconds(0.7);
  EXPECT_EQ(States(*track)[1], State::ReadyToClaim);
  EXPECT_EQ(States(*track)[0], State::Claimed) << "the 50-medal tier does not light again";
  StepSeconds(1.5);
  // Two bars take part: the in-game one travels to 0.4, while the other remains at the 0.3 held
  // before the fight.
  EXPECT_NEAR(track->progressRewardsInGame->Value(), 0.4f, 0.001f);
  EXPECT_NEAR(track->progressRewards->Value(), 0.3f, 0.001f);
  EXPECT_EQ(States(*track)[2], State::NotEarned);
}

TEST_F(SpecialEventRewardTrack, ClaimingGoldAddsItsAmountAndClearsTheFlagBeforeThePopup) {
  Hold({1, 0, 0, 0, 0});
  shared->SetGold(1000);
  // The list is declared before the entry whose lambda refers to it, so it is destroyed after that
  // entry. The entry is a named local and therefore lives through the whole test.
  std::vector<std::string> sources;
  const NeighbourEntry<void(const std::string&, const std::string&, const std::optional<std::string>&, int64_t,
                            const std::string&)>
      report{SharedManagerNeighbours::ReportReward,
             [&](const std::string& type, const std::string&, const std::optional<std::string>&, int64_t amount,
                 const std::string& source) { sources.push_back(type + " " + std::to_string(amount) + " " + source); }};
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  UISpecialEventReward* gold = screen->rewardsController->rewardContainers[0].Get();
  gold->Claim();
  // 1000 held and a tier of 100 make 1100. The gold is paid at once, without waiting for the popup
  // to close.
  EXPECT_EQ(shared->Gold(), 1100);
  EXPECT_EQ(sources, std::vector<std::string>{"Gold 100 SpecialEvents"}) << "the wallet hears the special events as its source";
  // The cleared flag is already in the save while the popup is still open, so the tier is no
  // longer recorded as claimable even if the popup is never closed.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetStringFromCore(SpecialEventsManager::RewardsToClaimKey, ""), "0,0,0,0,0");
  RewardClaimPopupController* claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::Gold);
  EXPECT_EQ(gold->currentRewardState, State::ReadyToClaim) << "claimed once the popup has closed";
  CloseClaim();
  EXPECT_EQ(gold->currentRewardState, State::Claimed);
  // The second claim is made after the tile has turned to Claimed; the balance must stay at 1100.
  gold->Claim();
  EXPECT_EQ(shared->Gold(), 1100) << "a claimed tile claims nothing";
}

TEST_F(SpecialEventRewardTrack, AChestTierIsClaimedWhenItsChestShows) {
  // Hold stores 120 medals, which do not reach the third tier, so this test writes 160 itself,
  // with that tier's flag set.
  VARNSaveLoadManager::Instance().SetIntFromCoreOP(SpecialEventsManager::PointsKey, 160);
  events->rewardsToClaim() = {0, 0, 1, 0, 0};
  events->SaveRewardsToClaim();
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  UISpecialEventReward* chest = screen->rewardsController->rewardContainers[2].Get();
  ASSERT_EQ(chest->currentRewardState, State::ReadyToClaim);
  chest->Claim();
  ASSERT_NE(ReadyChest(), nullptr);
  // Unlike the gold tile, which waits for its popup to close, a chest tile turns to Claimed as
  // soon as the chest is ready.
  EXPECT_EQ(chest->currentRewardState, State::Claimed);
  EXPECT_EQ(events->rewardsToClaim()[2], 0);
}

// A chest the opening refuses (maintenance, a ban) or that cannot queue
// behind one already showing leaves the tier claimable.
TEST_F(SpecialEventRewardTrack, AChestTierWhoseChestCannotOpenStaysClaimable) {
  struct Case {
    const char* name;
    bool maintenance, banned, chestShowing;
  };
  // Each row turns on one obstacle and leaves the other two off, so a row that fails names the
  // check that let the claim through.
  const Case cases[] = {{"maintenance", true, false, false}, {"a ban", false, true, false}, {"a chest showing", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so medals, flags and screen are set up again for each of them.
    VARNSaveLoadManager::Instance().SetIntFromCoreOP(SpecialEventsManager::PointsKey, 160);
    events->rewardsToClaim() = {0, 0, 1, 0, 0};
    events->SaveRewardsToClaim();
    Screen* screen = Open(Location::MainMenu, 0);
    ASSERT_NE(screen, nullptr);
    if (c.chestShowing) {
      // This chest is opened before the claim and occupies the display, so the tier's chest finds
      // one already showing.
      popups->ShowChestOpen(EnumChestType::Regular, {}, {}, true);
      ASSERT_NE(ReadyChest(), nullptr);
    }
    if (c.maintenance) remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2026-12-28 06:00:00";
    RequestManager::isPlayerBanned = c.banned;
    UISpecialEventReward* chest = screen->rewardsController->rewardContainers[2].Get();
    chest->Claim();
    // The claim is given time to finish, so a flag cleared late would still be caught by the
    // checks below.
    Settle();
    // The tile, the list in memory and the saved text must agree; a flag lost in one of them would
    // cost the player the chest now or after a restart.
    EXPECT_EQ(chest->currentRewardState, State::ReadyToClaim);
    EXPECT_EQ(events->rewardsToClaim()[2], 1);
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetStringFromCore(SpecialEventsManager::RewardsToClaimKey, ""), "0,0,1,0,0");
    // Each obstacle is removed again. Otherwise maintenance would still refuse the next row's
    // chest and that row would pass without testing the ban.
    remote.remote.erase("_GAME_MAINTENANCE_TIME_UNTIL_UTC");
    RequestManager::isPlayerBanned = false;
    popups->Clear();
    Settle();
  }
}

// An item tier's class is drawn once, on the event's own tier: every set-up
// of the track shows that class.
TEST_F(SpecialEventRewardTrack, AnItemTiersClassIsDrawnOnceOnTheEventsTier) {
  Week("3", 12);
  // The type is changed on the event's own tier before the screen opens, because the tiles receive
  // copies of the tiers.
  events->SpecialEvents[3].rewardsList[0].rewardType = SpecialEventsManager::RewardType::Item;
  // This has to be a reference: the class is drawn later, while the track is set up, and a copy
  // would keep showing Count, the value for "not drawn yet".
  SpecialEventsManager::Reward& tier = events->SpecialEvents[3].rewardsList[0];
  ASSERT_EQ(tier._itemClass, EnumClass::Count);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  const EnumClass drawn = tier._itemClass;
  EXPECT_NE(drawn, EnumClass::Count) << "drawn on the event's tier, not on the tile's copy";
  EXPECT_EQ(screen->rewardsController->rewardContainers[0]->currentReward._itemClass, drawn);
  // The button builds the track a second time. A class stored on a tile's copy alone would be lost
  // here and drawn again, so the tile could show another item than before.
  screen->IncreaseNumberOfMedals();
  EXPECT_EQ(screen->rewardsController->rewardContainers[0]->currentReward._itemClass, drawn);
}

}  // namespace
}  // namespace Quenthal::Testing
