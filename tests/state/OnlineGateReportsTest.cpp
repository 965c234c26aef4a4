// The online gate (ban, maintenance, newest version and its update popup),
// the clan-join reward, the score and player reports, the trophies with their
// retries, and the region and device questions. The state is set up for
// real; its game-server neighbours are the recording fake.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/GameObject.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/RequestManager.h"
#include "sdk/manager/PluginManagerTypes.h"
#include "sdk/utilities/PMLocalizationManager.h"
#include "state/SharedManager.h"
#include "tests/state/SetUpStateFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ServerNeighboursFake.h"
#include "tests/support/SetupJournal.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::NeighbourEntry;
using Quenthal::ClanManager;
using Quenthal::RequestManager;
using Quenthal::SharedManager;
using Quenthal::StateConfirmationPopup;
using Quenthal::Testing::CallJournal;
using Quenthal::Testing::ServerNeighboursFake;
using Quenthal::Testing::SetupJournalFake;
using N = Quenthal::SharedManagerNeighbours;

// Puts the game server behind a recording fake and gathers the confirmation popups. The list is
// declared before the entry whose lambda fills it, so on destruction the entry goes first and
// cannot write to a list that is gone.
class OnlineState : public Quenthal::Testing::SetUpStateFixture {
 protected:
  ServerNeighboursFake server;
  std::vector<StateConfirmationPopup> confirmations;
  NeighbourEntry<void(const StateConfirmationPopup&)> confirmationEntry{
      N::ShowConfirmationPopup, [this](const StateConfirmationPopup& popup) { confirmations.push_back(popup); }};
};

// ---------------------------------------------------------------- the gate

TEST_F(OnlineState, WithMaintenanceAnnouncedEveryGateCallShowsThePopupAndFails) {
  pm.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2031-01-02 03:00";
  int shown = 0;
  for (bool popup : {true, false})
    for (bool skipVersion : {true, false}) {
      SCOPED_TRACE(std::to_string(popup) + std::to_string(skipVersion));
      // Cleared before each call, so that the popup found afterwards belongs to this combination
      // and not to the one before.
      fake.informationPopup.reset();
      // During maintenance the popup argument makes no difference: the information popup appears
      // even when it is false. Only the quiet form below suppresses it.
      EXPECT_FALSE(SharedManager::CheckIfCanEnterPvPAndClans(popup, skipVersion));
      ASSERT_TRUE(fake.informationPopup);
      ++shown;
      EXPECT_EQ(fake.informationPopup->titleKey, "ID_SERVER_MAINTENANCE_TITLE");
      EXPECT_EQ(fake.informationPopup->bodyKey, "ID_SERVER_MAINTENANCE_UNTIL_UTC");
      EXPECT_EQ(fake.informationPopup->bodyArgument, "2031-01-02 03:00");
      EXPECT_EQ(fake.informationPopup->buttonKey, "ID_RETRY");
      EXPECT_TRUE(fake.informationPopup->wrapAllowed);
      EXPECT_TRUE(fake.informationPopup->forceOrder);
    }
  EXPECT_EQ(shown, 4);
  fake.informationPopup.reset();
  for (bool skipVersion : {true, false}) EXPECT_FALSE(SharedManager::CanEnterPvPAndClansQuietly(skipVersion));
  EXPECT_FALSE(fake.informationPopup) << "asked quietly, the maintenance window shows nothing";
  EXPECT_TRUE(confirmations.empty());
}

TEST_F(OnlineState, TheGateFollowsBanAndVersionWithoutAMaintenanceWindow) {
  // Each row isolates one rule. The banned row has the newest version and skips the version check
  // as well, so nothing but the ban can fail it. The outdated rows differ only in who turns the
  // version check off: nobody, the caller or the remote parameter.
  struct Case {
    const char* name;
    bool banned;
    const char* versionChecking;  // null: the remote default (on)
    bool newest;
    bool skipVersion;
    bool passes;
  };
  const Case cases[] = {
      {"banned", true, nullptr, true, true, false},
      {"newest", false, nullptr, true, false, true},
      {"outdated", false, nullptr, false, false, false},
      {"outdated, version not checked by the caller", false, nullptr, false, true, true},
      {"outdated, version checking off", false, "false", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RequestManager::isPlayerBanned = c.banned;
    // Without a value the key is erased, so the remote default applies and a "false" set by
    // another row cannot linger.
    if (c.versionChecking)
      pm.remote["_GAME_IS_CHECKING_NEWEST_VERSION_ENABLED"] = c.versionChecking;
    else
      pm.remote.erase("_GAME_IS_CHECKING_NEWEST_VERSION_ENABLED");
    pm.newestVersion = c.newest;
    fake.informationPopup.reset();
    EXPECT_EQ(SharedManager::CheckIfCanEnterPvPAndClans(false, c.skipVersion), c.passes);
    // Asked right after the loud form with the same inputs, so the two cannot drift apart in their
    // answer.
    EXPECT_EQ(SharedManager::CanEnterPvPAndClansQuietly(c.skipVersion), c.passes) << "the quiet form keeps the rules";
    EXPECT_FALSE(fake.informationPopup);
    EXPECT_TRUE(confirmations.empty()) << "no popup was asked for";
  }
}

TEST_F(OnlineState, AnOutdatedVersionAsksOnceAtATimeToUpdateFromTheStore) {
  pm.newestVersion = false;
  pm.local["appId"] = "id-4711";
  EXPECT_FALSE(SharedManager::CheckIfCanEnterPvPAndClans(true, false));
  ASSERT_EQ(confirmations.size(), 1u);
  // A copy, because a later push into confirmations may move the vector's elements and leave a
  // reference dangling.
  const StateConfirmationPopup popup = confirmations[0];
  EXPECT_EQ(popup.titleKey, "ID_CLAN_UPDATE");
  EXPECT_FALSE(popup.body.empty());
  // There is no cancel action, but a click on the overlay still closes the popup, so the player
  // can leave without updating.
  EXPECT_FALSE(popup.onCancel);
  EXPECT_FALSE(popup.forceOrder);
  EXPECT_TRUE(popup.closeOnOverlayClick);
  EXPECT_TRUE(SharedManager::newestVersionPopup);

  // newestVersionPopup guards against stacking: while it is set, the answer is still false but no
  // further popup opens.
  EXPECT_FALSE(SharedManager::DoIHaveNewestVersion(true));
  EXPECT_EQ(confirmations.size(), 1u) << "not again while it shows";

  popup.onConfirm();
  EXPECT_EQ(pm.storePages, std::vector<std::string>{"id-4711"});
  // Hiding is what clears the guard; confirming only opens the store page. If onHidden did not
  // run, the player would not be asked again.
  popup.onHidden();
  EXPECT_FALSE(SharedManager::newestVersionPopup);
  EXPECT_FALSE(SharedManager::DoIHaveNewestVersion(true));
  EXPECT_EQ(confirmations.size(), 2u) << "asked again once closed";
}

// ---------------------------------------------------------------- the clan-join reward

TEST_F(OnlineState, TheClanJoinRewardIsGrantedOnceWhenItsPopupCloses) {
  // Of the two callbacks that the popup receives, only the last one, run on closing, is kept. This
  // reward is granted there, unlike the come-back gems, which are granted as their popup shows.
  struct Shown {
    int32_t amount;
    std::string title, body;
    std::function<void()> onHidden;
  };
  std::vector<Shown> shown;
  NeighbourEntry<void(int32_t, const std::string&, const std::string&, std::function<void()>, std::function<void()>)>
      diamonds{N::ShowDiamondsReceivedPopup,
               [&](int32_t amount, const std::string& title, const std::string& body, std::function<void()>,
                   std::function<void()> onHidden) { shown.push_back({amount, title, body, std::move(onHidden)}); }};

  shared->GiveClanJoinReward();
  EXPECT_TRUE(shown.empty()) << "no reward offered";

  // The reward waits only for a member of a clan.
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  RequestManager::SetisAvailableReward(true);
  // Makes sure the offer has really been taken up. Otherwise a missing popup below would look like
  // a fault of GiveClanJoinReward.
  ASSERT_TRUE(RequestManager::isAvailableReward());
  const int32_t before = shared->Diamonds();
  shared->GiveClanJoinReward();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].amount, 200);
  EXPECT_EQ(shown[0].title, "ID_CONGRATULATIONS");
  EXPECT_EQ(shown[0].body, "ID_REWARD_CLAN");
  EXPECT_EQ(shared->Diamonds(), before) << "granted as it closes";

  shown[0].onHidden();
  EXPECT_EQ(shared->Diamonds(), before + 200);
  EXPECT_EQ(journal.Count("RefreshTopHUDWithoutAnimation"), 1u);
  // An assertion rather than an expectation, because back() on an empty list is undefined.
  ASSERT_FALSE(journal.Only({"ReportReward"}).empty());
  EXPECT_NE(journal.Only({"ReportReward"}).back().find("Bribe"), std::string::npos);
  EXPECT_FALSE(data->saveRequests.empty()) << "saved";
  // Closing the popup also withdraws the offer. With the flag down, the second close below leaves
  // the diamonds at before + 200 and not before + 400.
  EXPECT_FALSE(RequestManager::isAvailableReward());
  shown[0].onHidden();
  EXPECT_EQ(shared->Diamonds(), before + 200) << "a second close grants nothing";
}

// ---------------------------------------------------------------- score and player reports

TEST_F(OnlineState, TheHeroesPowerTextHasOneEntryPerClassInOrder) {
  // Each entry is a class number and its power joined by "@", with "#" between entries.
  EXPECT_EQ(SharedManager::HeroesPowerText(), "0@0#1@0#2@0#3@0#4@0#5@0#6@0#7@0") << "every class, also at 0";

  Quenthal::CharactersManager::isInitialized = true;
  Quenthal::Testing::SetRosterStates({{EnumClass::Mage, 1}, {EnumClass::Shinobi, 2}});
  // By data-set class id: Mage is 2, Shinobi 7.
  Quenthal::PlayersDataController::classPower = {0, 0, 1234.5f, 0, 0, 0, 0, 0.1f};
  // The powers are stored by data-set id but written by class number, so the ids have to be
  // translated. Mage's 1234.5 sits in slot 2 and comes out under 5; Shinobi's 0.1 sits in slot 7
  // and comes out under 7. Writing the array straight through would put 1234.5 under 2.
  EXPECT_EQ(SharedManager::HeroesPowerText(), "0@0#1@0#2@0#3@0#4@0#5@1234.5#6@0#7@0.1");

  SharedManager::ReportScore(77.5f, "encoded");
  ASSERT_EQ(server.scoreReports.size(), 1u);
  const N::ServerScoreReport& report = server.scoreReports[0];
  EXPECT_EQ(report.category, "open");
  EXPECT_EQ(report.score, 77.5f);
  EXPECT_EQ(report.primaryData, "encoded");
  EXPECT_EQ(report.heroesPowers, "0@0#1@0#2@0#3@0#4@0#5@1234.5#6@0#7@0.1");
  // Counts all the classes, not only the two that the roster was given.
  EXPECT_EQ(report.heroesAmount, 8);
}

TEST_F(OnlineState, TheScoreGoesUpOnlyWithAnInitialisedServerAndALogin) {
  // The expected number serves for both the score report and the player data, which go up together
  // or not at all.
  struct Case {
    bool initialised, loggedIn;
    size_t reports;
  };
  for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.initialised) + std::to_string(c.loggedIn));
    fake.serverStateInitialized = c.initialised;
    server.loggedIn = c.loggedIn;
    // The fake keeps collecting over the whole case, so both lists are emptied to count this pass
    // alone.
    server.scoreReports.clear();
    server.playerData.clear();
    shared->ReportScoreToMultiplayer();
    EXPECT_EQ(server.scoreReports.size(), c.reports);
    ASSERT_EQ(server.playerData.size(), c.reports);
    // With nothing reported both lists are empty, and the lookups below would read past their end.
    if (!c.reports) continue;
    EXPECT_EQ(server.playerData[0].customData, server.scoreReports[0].primaryData);
    // The party power is the score cut to a whole number, so 77.5 would be sent as 77. The custom
    // data is the same encoded text as in the score report.
    EXPECT_EQ(server.playerData[0].partyPower, static_cast<int64_t>(server.scoreReports[0].score));
    EXPECT_FALSE(server.playerData[0].profileId) << "no data point for the save here";
  }
}

TEST_F(OnlineState, APlayerReportAnswersTrueOnSuccessAndFalseOnFailure) {
  std::vector<bool> answers;
  // An empty data point id is sent as the text "null" and the comment as "none", so the server
  // gets a word in both fields.
  SharedManager::ReportPlayer("P-9", "", "cheating", [&](bool ok) { answers.push_back(ok); });
  SharedManager::ReportPlayer("P-8", "dp-1", "language", [&](bool ok) { answers.push_back(ok); });
  ASSERT_EQ(server.playerReports.size(), 2u);
  EXPECT_EQ(server.playerReports[0].reportedPlayerId, "P-9");
  EXPECT_EQ(server.playerReports[0].category, "cheating");
  EXPECT_EQ(server.playerReports[0].comment, "none");
  EXPECT_EQ(server.playerReports[0].dataPointId, "null");
  EXPECT_EQ(server.playerReports[1].dataPointId, "dp-1");

  // The fake only stores the callbacks. Calling them here acts as the server's answer, and a
  // different outcome for each report shows that each keeps its own callback.
  server.playerReports[0].success();
  server.playerReports[1].failure();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));

  // Without a callback a failure is simply dropped.
  SharedManager::ReportPlayer("P-7", "", "other", nullptr);
  // Must not call the null callback. The two earlier answers stay as they were.
  server.playerReports[2].failure();
  EXPECT_EQ(answers.size(), 2u);
}

// ---------------------------------------------------------------- trophies

TEST_F(OnlineState, ATrophiesAnswerReplacesTheMapAndLeavesClassesItLacksAtZero) {
  // A stale value for a class that the answer does not mention. It has to drop to 0, which shows
  // that the map is replaced and not merged.
  shared->trophiesPerClass[EnumClass::Mage] = 99;
  int answered = 0;
  shared->GetMyTrophies([&] { ++answered; });
  ASSERT_EQ(server.trophiesRequests.size(), 1u);
  // Opened just before the answer arrives, so that the errors logged while it is read are caught.
  Quenthal::Testing::LogCapture logs;
  N::ServerHeroesTrophies answer;
  answer.userGeneralTrophies = 310;
  // "0" and "7" are the lowest and the highest class. "9" lies beyond the eight classes and "x" is
  // no number, so both are logged as errors, while the empty key is passed over without one.
  answer.heroTrophies = {{"0", 120}, {"7", 190}, {"", 5}, {"9", 4}, {"x", 3}};
  answer.seasonScore = 42;
  server.trophiesRequests[0].success(answer);

  EXPECT_EQ(answered, 1);
  EXPECT_EQ(shared->trophiesAll, 310);
  EXPECT_EQ(shared->seasonScore, 42);
  EXPECT_EQ(server.initialTrophiesTaken, 1);
  // Comes before the loop because operator[] on a map adds a missing key with 0, which would hide
  // a class that the answer had not filled in.
  ASSERT_EQ(shared->trophiesPerClass.size(), 8u);
  for (int c = 0; c < 8; ++c) {
    const int32_t expected = c == 0 ? 120 : c == 7 ? 190 : 0;
    EXPECT_EQ(shared->trophiesPerClass[static_cast<EnumClass>(c)], expected) << c;
  }
  size_t leftOut = 0;
  for (const auto& line : logs.Lines())
    leftOut += line.type == Engine::LogType::Error && line.message.find("names no hero class") != std::string::npos;
  EXPECT_EQ(leftOut, 2u) << "9 and x are left out";
}

TEST_F(OnlineState, AFailedTrophiesRequestIsRetriedAfterAGrowingPauseThatASuccessStartsOver) {
  shared->GetMyTrophies([] {});
  size_t requests = 1;
  // The pause doubles after each failure up to a limit of a minute: 48 would become 96 but is held
  // at 60, and the second 60 shows that it stays there.
  for (double delay : {3.0, 6.0, 12.0, 24.0, 48.0, 60.0, 60.0}) {
    SCOPED_TRACE(delay);
    ASSERT_EQ(server.trophiesRequests.size(), requests);
    server.trophiesRequests.back().failure();
    // Stops a quarter second short of the retry, then runs half a second across it. For the first
    // pause, nothing may be sent by 2.75 s and exactly one request must be out by 3.25 s.
    host->StepSeconds(delay - 0.25);
    EXPECT_EQ(server.trophiesRequests.size(), requests) << "not yet";
    host->StepSeconds(0.5);
    // Checks for one more request and raises the expected count in the same step; the assertion
    // evaluates its arguments once.
    ASSERT_EQ(server.trophiesRequests.size(), ++requests);
  }
  server.trophiesRequests.back().success({});
  shared->GetMyTrophies();
  server.trophiesRequests.back().failure();
  host->StepSeconds(3.25);
  // The two extra requests are the fresh call and its retry. Without the reset by the success,
  // that retry would wait 60 s and only one would be seen.
  EXPECT_EQ(server.trophiesRequests.size(), requests + 2) << "back to 3 s after a success";
}

TEST_F(OnlineState, CallsFailingWhileARetryWaitsStartNoSecondRetry) {
  shared->GetMyTrophies();
  server.trophiesRequests.back().failure();
  // A realm change asks again while the server is still down.
  shared->GetMyTrophies();
  server.trophiesRequests.back().failure();
  ASSERT_EQ(server.trophiesRequests.size(), 2u);
  host->StepSeconds(3.25);
  EXPECT_EQ(server.trophiesRequests.size(), 3u) << "one retry, not one per failed call";
  server.trophiesRequests.back().failure();
  // The second pause is 6 s, so 6.5 s is enough. Had both earlier failures lengthened the pause,
  // it would be 12 s by now and no fourth request would show.
  host->StepSeconds(6.5);
  EXPECT_EQ(server.trophiesRequests.size(), 4u);
}

TEST_F(OnlineState, ABattleResultSetsItsHerosTrophiesAndTheTotalAchievement) {
  std::vector<std::pair<int32_t, int32_t>> achievements;
  NeighbourEntry<void(int32_t, int32_t)> missions{
      N::SetAchievementProgress, [&](int32_t achievement, int32_t value) { achievements.emplace_back(achievement, value); }};
  shared->HandleTrophies(EnumClass::Reaper, 44, 400);
  EXPECT_EQ(shared->trophiesPerClass[EnumClass::Reaper], 44);
  EXPECT_EQ(shared->trophiesAll, 400);
  // The achievement follows the total of 400, not the hero's own 44.
  EXPECT_EQ(achievements, (std::vector<std::pair<int32_t, int32_t>>{{10, 400}}));
}

// ---------------------------------------------------------------- regions and device

TEST_F(OnlineState, RegionsComeFromTheCountryByAddressElseTheDeviceRegion) {
  struct Case {
    const char* list;
    const char* countryByIp;
    const char* deviceRegion;
    bool listed;
  };
  // An empty list matches nothing, even when both sources say SE. Entries are trimmed and case is
  // ignored, so "SE, pl" and "pl" both work. A known country by address settles the matter: with
  // US there, a listed device region of PL does not count. The device region is used only when the
  // address gives "Unknown" or nothing, and if that is empty too the answer is no.
  const Case cases[] = {
      {"", "SE", "SE", false},      {"SE, pl", "SE", "US", true},  {"SE,PL", "US", "PL", false},
      {"SE,PL", "Unknown", "PL", true}, {"SE,PL", "", "pl", true}, {"SE,PL", "Unknown", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + "/" + c.countryByIp + "/" + c.deviceRegion);
    // The two questions read separate parameters, so both get the same list in order to expect the
    // same answer.
    pm.remote["_GAME_SPECIFIED_DEVICE_REGION"] = c.list;
    pm.remote["_GAME_CHINESE_DEVICE_REGION"] = c.list;
    PM::PMLocalizationManager::SetCountryByIp(c.countryByIp);
    PM::PMLocalizationManager::SetDeviceRegion(std::string(c.deviceRegion));
    EXPECT_EQ(SharedManager::IsSpecifiedDeviceRegion(), c.listed);
    EXPECT_EQ(SharedManager::IsChineseDeviceRegionForPurchases(), c.listed);
  }
}

TEST_F(OnlineState, AnOldDeviceIsNotGoodAndTheAnswerIsKept) {
  pm.deviceType = PM::PMDeviceType::iPadAir;
  EXPECT_FALSE(SharedManager::IsGoodDevice());
  // Changes the device after the first answer. The result has to stay false, because it is
  // computed on the first call and then reused.
  pm.deviceType = PM::PMDeviceType::Unknown;
  EXPECT_FALSE(SharedManager::IsGoodDevice()) << "computed once";
}

}  // namespace
