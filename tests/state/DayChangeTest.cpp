// The day change: its triggers and the hub-readiness test, the deferral, its
// steps in order under the save lock, the one save, the acknowledgement to
// the game server with its retries, the timeout of a day change broken off
// midway, and the story mode's daily fight limit. The central state is set
// up for real first; its neighbours are the recording fake.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "net/server/MultiplayerState.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/state/SetUpStateFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/SetupJournal.h"

namespace {

using Quenthal::CharactersManager;
using Quenthal::EnumClass;
using Quenthal::ItemResourcesManager;
using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;
using Quenthal::Testing::CallJournal;
using Quenthal::Testing::SetupJournalFake;
using Remote = PMBindings::PM_RemoteParameters;

// The day change's own calls, in its order; the trigger's re-setup of the
// hub's tutorial elements comes after it.
const std::vector<std::string> kDayChangeCalls = {
    "ReportDayChanged(start)",  "RemoveMailboxInvitations",    "SetNewDirectDeals",
    "SetNewPurchaseGoldPackLimit", "SetDailyMissionsOnDayChange", "SubscriptionDayChanged",
    "CheckVipDailyBonuses",     "ChestsOnDayChange",           "ColosseumOnDayChange",
    "CheckModesMapIndicator",   "WheelOfFortuneOnDayChange",   "FriendShopOnDayChange",
    "ReportDayChanged(finish)", "RefreshHubTutorialElements"};

VARNSaveLoadManager& Facade() { return VARNSaveLoadManager::Instance(); }
int32_t ExecuteDayChange() { return Engine::PlayerPrefs::GetInt(SharedManager::ExecuteDayChangeKey, 0); }

class DayChange : public Quenthal::Testing::SetUpStateFixture {
 protected:
  void TearDown() override {
    // The save facade outlives the test: no save or lock of this one stays.
    // What a test watched with is gone by now.
    fake.onCall = nullptr;
    FinishSaves();
    EXPECT_FALSE(Facade().Save_Lock()) << "the save lock was left held";
    SetUpStateFixture::TearDown();
  }
  // The calls of the day change and its trigger, in journal order.
  std::vector<std::string> DayChangeCalls() const {
    return journal.Only({"ReportDayChanged", "RemoveMailboxInvitations", "SetNewDirectDeals",
                         "SetNewPurchaseGoldPackLimit", "SetDailyMissionsOnDayChange", "SubscriptionDayChanged",
                         "CheckVipDailyBonuses", "ChestsOnDayChange", "ColosseumOnDayChange",
                         "CheckModesMapIndicator", "WheelOfFortuneOnDayChange", "FriendShopOnDayChange",
                         "RefreshHubTutorialElements"});
  }
  size_t DayChangesStarted() const {
    size_t started = 0;
    for (const std::string& call : journal.Calls()) started += call == "ReportDayChanged(start)";
    return started;
  }
  void LocalMode() { pm.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = "false"; }

  Quenthal::Testing::LogCapture logs;
};

// ---------------------------------------------------------------- the steps

TEST_F(DayChange, AServerFlagRunsEveryStepInOrderUnderTheSaveLockAndSavesOnceAfterItsRelease) {
  SharedManager::SetadsLimitInShop(3);
  SharedManager::SetstoryModeDailyFights(7);
  ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(5);
  Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 1);
  // The day's fights used: two quick fights left, and WeaponShield's last
  // real-time fight gone.
  Facade().SetIntFromCore("PvPGamesLimit", 2);
  CharactersManager::amountOfGamesInPvPPerCharacter = {0, 3, 3, 3, 3, 3, 3, 3};
  fake.serverDay = 42;

  // What the state looked like as each neighbour was called.
  struct Seen {
    bool saveLocked;
    int32_t adsLimit, dailyFights, droppedToday, executeDayChange, newDayFlag, lastDay, quickFights, heroFights;
    size_t saves;
  };
  std::map<std::string, Seen> seen;
  fake.onCall = [&](std::string_view) {
    const std::string call = journal.Calls().back();
    seen[call] = {Facade().Save_Lock(),
                  SharedManager::adsLimitInShop(),
                  SharedManager::storyModeDailyFights(),
                  ItemResourcesManager::todayDroppedResourceQuantityFromArena(),
                  ExecuteDayChange(),
                  SharedManager::NewDayFlag(),
                  Facade().GetIntFromCore(SharedManager::LastDayOnDayChangeKey, -1),
                  CharactersManager::GetCurrentGamesLimitInPvP(),
                  CharactersManager::GetCurrentGamesLimitPerClass(EnumClass::WeaponShield),
                  data->saveRequests.size()};
  };

  SharedManager::SetNewDayFlag(1);

  EXPECT_EQ(DayChangeCalls(), kDayChangeCalls);
  // Steps 2 and 3 come before the lock, 4 to 17 under it.
  EXPECT_FALSE(seen["ReportDayChanged(start)"].saveLocked);
  EXPECT_FALSE(seen["RemoveMailboxInvitations"].saveLocked);
  for (const char* call : {"SetNewDirectDeals", "SetDailyMissionsOnDayChange", "SubscriptionDayChanged",
                           "ChestsOnDayChange", "CheckModesMapIndicator", "FriendShopOnDayChange"}) {
    SCOPED_TRACE(call);
    EXPECT_TRUE(seen[call].saveLocked);
    EXPECT_EQ(seen[call].saves, 0u) << "no save while the handlers run";
  }
  // The limits reset before the roster and shop (steps 5 and 6)...
  EXPECT_EQ(seen["RemoveMailboxInvitations"].adsLimit, 3);
  EXPECT_EQ(seen["SetNewDirectDeals"].adsLimit, 50);
  EXPECT_EQ(seen["RemoveMailboxInvitations"].dailyFights, 7);
  EXPECT_EQ(seen["SetNewDirectDeals"].dailyFights, 0);
  // ...the roster's fight allowances refill before the shop's deals (step 7)...
  EXPECT_EQ(seen["RemoveMailboxInvitations"].quickFights, 2);
  EXPECT_EQ(seen["RemoveMailboxInvitations"].heroFights, 0);
  EXPECT_EQ(seen["SetNewDirectDeals"].quickFights, CharactersManager::GetCurrentMaxGameLimitPvP());
  EXPECT_EQ(seen["SetNewDirectDeals"].heroFights, CharactersManager::GetCurrentMaxGameLimit());
  // ...the arena drops between the missions and the subscriptions (step 10)...
  EXPECT_EQ(seen["SetDailyMissionsOnDayChange"].droppedToday, 5);
  EXPECT_EQ(seen["SubscriptionDayChanged"].droppedToday, 0);
  // ...and the day, the deferral flag and the server flag after the last
  // handler (step 16).
  EXPECT_EQ(seen["FriendShopOnDayChange"].executeDayChange, 1);
  EXPECT_EQ(seen["FriendShopOnDayChange"].newDayFlag, 1);
  EXPECT_EQ(seen["FriendShopOnDayChange"].lastDay, -1);
  const Seen& finish = seen["ReportDayChanged(finish)"];
  EXPECT_FALSE(finish.saveLocked);
  EXPECT_EQ(finish.saves, 1u) << "one save, once the lock is given back";
  EXPECT_EQ(finish.executeDayChange, 0);
  EXPECT_EQ(finish.newDayFlag, 0);
  EXPECT_EQ(finish.lastDay, 42);
  EXPECT_TRUE(shared->lock_DayChange) << "held until the game server acknowledges";

  // The clan wars come 3 s later, forced.
  EXPECT_EQ(journal.Count("RefreshClanWars"), 0u);
  host->StepSeconds(3.05);
  EXPECT_EQ(journal.Only({"RefreshClanWars"}), std::vector<std::string>{"RefreshClanWars(true)"});
  EXPECT_EQ(data->saveRequests.size(), 1u);
}

TEST_F(DayChange, TheShopsAdLimitIsThePayersOneFromTwoPurchases) {
  struct Case {
    int32_t purchases;
    int32_t limit;
  };
  for (const Case c : {Case{0, 50}, Case{1, 50}, Case{2, 20}, Case{9, 20}}) {
    SCOPED_TRACE(c.purchases);
    shared->lock_DayChange = false;
    shared->SetallPurchases(c.purchases);
    SharedManager::SetadsLimitInShop(0);
    shared->DayChange();
    EXPECT_EQ(SharedManager::adsLimitInShop(), c.limit);
  }
}

TEST_F(DayChange, AfterTheDayChangeTheWholeDailyFightLimitRemains) {
  const int32_t limit = Remote::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB();
  ASSERT_GT(limit, 0);
  SharedManager::SetstoryModeDailyFights(limit + 5);
  EXPECT_TRUE(SharedManager::arenaDailyLimitReached());
  EXPECT_EQ(SharedManager::remainingArenaDailyLimit(), -5);
  SharedManager::SetstoryModeDailyFights(limit - 1);
  EXPECT_FALSE(SharedManager::arenaDailyLimitReached());

  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(SharedManager::storyModeDailyFights(), 0);
  EXPECT_EQ(SharedManager::remainingArenaDailyLimit(), limit);
  EXPECT_FALSE(SharedManager::arenaDailyLimitReached());
}

// The tower's tickets and daily reward are the day change's own steps; the
// one save after the handlers keeps them.
TEST_F(DayChange, TheTowerRefillsItsTicketsAndReadiesItsDailyReward) {
  Quenthal::SurvivalTowerManager* tower = Quenthal::SurvivalTowerManager::Instance();
  tower->SetTickets(0);
  tower->SetdailyRewardsReadyForCollect(0);
  const size_t saves = data->saveRequests.size();
  shared->DayChange();
  EXPECT_EQ(tower->tickets(), tower->ticketsLimit());
  EXPECT_EQ(tower->ticketsLimit(), 3);
  EXPECT_EQ(tower->dailyRewardsReadyForCollect(), 1);
  EXPECT_EQ(data->saveRequests.size(), saves + 1);
}

// ---------------------------------------------------------------- triggers and deferral

TEST_F(DayChange, AFlagOfOneWhileAFightSceneIsLoadedOnlyDefersTheDayChange) {
  fake.sceneName = "FightScene";
  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(ExecuteDayChange(), 1);
  host->StepSeconds(4);
  EXPECT_TRUE(journal.Calls().empty()) << "no handler, no clan wars";
  EXPECT_TRUE(data->saveRequests.empty());
  EXPECT_FALSE(shared->lock_DayChange);
  EXPECT_EQ(SharedManager::NewDayFlag(), 1) << "still due";
}

TEST_F(DayChange, AServerFlagOnAHubThatIsNotReadyDefersAndOnlyTheSceneTestKeepsTheClanWarsOut) {
  struct Case {
    const char* name;
    std::function<void(SetupJournalFake&)> make;
    bool clanWars;
    bool runs;
  };
  const std::vector<Case> cases = {
      {"scene change under way", [](SetupJournalFake& f) { f.changingScene = true; }, false, false},
      {"no scene manager", [](SetupJournalFake& f) { f.Leave(Quenthal::SharedManagerNeighbours::CurrentSceneName); },
       false, false},
      {"first hero without its rig", [](SetupJournalFake& f) { f.hubHeroRigReady = false; }, true, false},
      {"the store has not answered its restore", [](SetupJournalFake& f) { f.purchasesRestoreFinished = false; }, true, false},
      {"subscriptions not initialised", [](SetupJournalFake& f) { f.subscriptionInitialized = false; }, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallJournal local;
    SetupJournalFake f{local};
    c.make(f);
    Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 0);
    SharedManager::SetNewDayFlag(1);
    EXPECT_EQ(ExecuteDayChange(), 1);
    EXPECT_EQ(local.Count("ReportDayChanged"), 0u);
    host->StepSeconds(3.05);
    EXPECT_EQ(local.Count("RefreshClanWars"), c.clanWars ? 1u : 0u);
  }
  EXPECT_TRUE(data->saveRequests.empty());
}

TEST_F(DayChange, WithoutWaitingForSubscriptionsTheirStateDoesNotMatter) {
  pm.remote["_GAME_WAIT_FOR_SUB"] = "false";
  fake.subscriptionInitialized = false;
  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(DayChangesStarted(), 1u);
}

TEST_F(DayChange, TwoFlagsBeforeTheAcknowledgementRunOneDayChange) {
  SharedManager::SetNewDayFlag(1);
  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(DayChangesStarted(), 1u);
  EXPECT_EQ(data->saveRequests.size(), 1u);
}

TEST_F(DayChange, TheLocalTriggerComparesTheServerDayWithTheLastDayChange) {
  LocalMode();
  fake.serverDay = 12;

  // The server flag is not in use.
  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(DayChangesStarted(), 0u);

  // The same day as the last day change: nothing runs, the deferral is cleared.
  Facade().SetIntFromCore(SharedManager::LastDayOnDayChangeKey, 12);
  Engine::PlayerPrefs::SetInt(SharedManager::ExecuteDayChangeKey, 1);
  OPLUX::MultiplayerState::DayEnded.Raise();
  EXPECT_EQ(ExecuteDayChange(), 0);
  EXPECT_EQ(DayChangesStarted(), 0u);
  EXPECT_TRUE(data->saveRequests.empty());

  // The server's day-ended event reaches the form without arguments.
  fake.serverDay = 13;
  OPLUX::MultiplayerState::DayEnded.Raise();
  EXPECT_EQ(DayChangeCalls(), kDayChangeCalls);
  EXPECT_EQ(Facade().GetIntFromCore(SharedManager::LastDayOnDayChangeKey, -1), 13);
}

TEST_F(DayChange, TheLocalTriggerWithoutAServerDayReportsATimeErrorAndDefersNothing) {
  LocalMode();
  fake.serverDay = 0;
  shared->OnDayChange(false);
  EXPECT_EQ(journal.Calls(), std::vector<std::string>{"ReportException(Time Error, Time Error)"});
  EXPECT_EQ(ExecuteDayChange(), 0);
}

TEST_F(DayChange, TheLocalTriggerDefersOnAHubThatIsNotReady) {
  LocalMode();
  fake.serverDay = 5;
  fake.purchasesRestoreFinished = false;
  shared->OnDayChange(true);
  EXPECT_EQ(ExecuteDayChange(), 1);
  EXPECT_EQ(DayChangesStarted(), 0u);

  // Subscriptions are not part of the hub's readiness; from the menu the
  // tutorial elements are not set up again.
  fake.purchasesRestoreFinished = true;
  fake.subscriptionInitialized = false;
  shared->OnDayChange(true);
  EXPECT_EQ(DayChangesStarted(), 1u);
  EXPECT_EQ(journal.Count("RefreshHubTutorialElements"), 0u);
}

TEST_F(DayChange, AForcedDayChangeAsksOnlyForTheHubsScene) {
  fake.sceneName = "FightScene";
  shared->ForceDayChange();
  EXPECT_EQ(ExecuteDayChange(), 1);
  EXPECT_EQ(DayChangesStarted(), 0u);

  LocalMode();
  fake.sceneName = "Main_Scene";
  fake.hubHeroRigReady = false;
  fake.serverDay = 0;
  shared->ForceDayChange();
  EXPECT_EQ(DayChangesStarted(), 1u);
  EXPECT_EQ(ExecuteDayChange(), 0);
}

// ---------------------------------------------------------------- the acknowledgement

TEST_F(DayChange, ASuccessfulSaveUnderAnInitialisedServerSendsTheResetOnce) {
  fake.serverStateInitialized = false;
  SharedManager::SetNewDayFlag(1);
  data->Complete(true);
  EXPECT_EQ(journal.Count("ResetNewDayFlag"), 0u) << "the server state is not initialised";

  fake.serverStateInitialized = true;
  Facade().Save();
  data->Complete(false);
  EXPECT_EQ(journal.Count("ResetNewDayFlag"), 0u) << "the save failed";
  // The facade's own retry of the failed save succeeds.
  host->StepSeconds(3.2);
  data->Complete(true);
  EXPECT_EQ(journal.Count("ResetNewDayFlag"), 1u);

  Facade().Save();
  data->Complete(true);
  EXPECT_EQ(journal.Count("ResetNewDayFlag"), 1u) << "unsubscribed after sending";
  EXPECT_TRUE(shared->lock_DayChange);
}

TEST_F(DayChange, TheResetsAnswerClearsTheLockAndAFlagOfOneStartsTheNextDayChange) {
  SharedManager::SetNewDayFlag(1);
  data->Complete(true);
  ASSERT_TRUE(fake.resetNewDayFlagSuccess);

  fake.resetNewDayFlagSuccess(1);
  EXPECT_EQ(DayChangesStarted(), 2u) << "the lock was cleared before the flag was stored";
  EXPECT_TRUE(shared->lock_DayChange) << "held again by the second day change";

  data->Complete(true);
  fake.resetNewDayFlagSuccess(0);
  EXPECT_FALSE(shared->lock_DayChange);
  EXPECT_EQ(SharedManager::NewDayFlag(), 0);
  EXPECT_EQ(DayChangesStarted(), 2u);
}

TEST_F(DayChange, AFailedResetIsSentAgainAfterThreeSecondsDoublingToAMinute) {
  SharedManager::SetNewDayFlag(1);
  data->Complete(true);
  ASSERT_EQ(journal.Count("ResetNewDayFlag"), 1u);

  size_t sent = 1;
  for (double delay : {3.0, 6.0, 12.0, 24.0, 48.0, 60.0, 60.0}) {
    SCOPED_TRACE(delay);
    fake.resetNewDayFlagFailure();
    EXPECT_EQ(journal.Count("ResetNewDayFlag"), sent) << "not at once";
    host->StepSeconds(delay - 0.25);
    EXPECT_EQ(journal.Count("ResetNewDayFlag"), sent) << "not before its delay";
    host->StepSeconds(0.35);
    EXPECT_EQ(journal.Count("ResetNewDayFlag"), ++sent);
  }

  // A success starts the delays over.
  fake.resetNewDayFlagSuccess(0);
  EXPECT_FALSE(shared->lock_DayChange);
  SharedManager::SetNewDayFlag(1);
  data->Complete(true);
  fake.resetNewDayFlagFailure();
  host->StepSeconds(3.1);
  EXPECT_EQ(journal.Count("ResetNewDayFlag"), sent + 2);
}

// ---------------------------------------------------------------- a day change broken off

TEST_F(DayChange, ADayChangeBrokenOffMidwayGivesBothLocksBackAfterItsTimeout) {
  fake.onCall = [](std::string_view name) {
    if (name == "ChestsOnDayChange") throw std::runtime_error("the chests failed");
  };
  EXPECT_THROW(SharedManager::SetNewDayFlag(1), std::runtime_error);
  EXPECT_TRUE(Facade().Save_Lock());
  EXPECT_TRUE(shared->lock_DayChange);

  host->StepSeconds(3.9);
  EXPECT_TRUE(Facade().Save_Lock()) << "not before 4 s";
  host->StepSeconds(0.2);
  EXPECT_FALSE(Facade().Save_Lock());
  EXPECT_FALSE(shared->lock_DayChange);
  EXPECT_TRUE(logs.Contains("broken off"));

  // The next day comes.
  fake.onCall = nullptr;
  journal.Clear();
  SharedManager::SetNewDayFlag(1);
  EXPECT_EQ(DayChangeCalls(), kDayChangeCalls);
}

TEST_F(DayChange, ACompletedDayChangeStopsItsTimeout) {
  Facade().SetSave_Lock(true);  // another holder, which the timeout must not release
  SharedManager::SetNewDayFlag(1);
  host->StepSeconds(5);
  EXPECT_TRUE(Facade().Save_Lock());
  EXPECT_FALSE(logs.Contains("broken off"));
  Facade().SetSave_Lock(false);
}

}  // namespace
