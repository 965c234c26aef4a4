// The central state's server time (the true-server wait, its timeout and the
// offsets it measures), the realm's read and write rules, the realm and
// profile switches, and the league records. The state is set up for real;
// its game-server neighbours are the recording fake.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "state/SharedManager.h"
#include "tests/state/SetUpStateFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ServerNeighboursFake.h"
#include "tests/support/SetupJournal.h"
#include "tests/support/WorldBossServerFake.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;
using Quenthal::Testing::CallJournal;
using Quenthal::Testing::ServerNeighboursFake;
using Quenthal::Testing::SetupJournalFake;

VARNSaveLoadManager& Facade() { return VARNSaveLoadManager::Instance(); }

// Both server fakes are members, so they exist before the base SetUp creates the state, and the
// neighbour calls made during set-up already reach them.
class ServerState : public Quenthal::Testing::SetUpStateFixture {
 protected:
  // The clock is static and would outlive the test, so it is taken out here, including for the
  // tests that never set one.
  void TearDown() override {
    DateTime::SetClock(nullptr);
    SetUpStateFixture::TearDown();
  }
  // The device's clock stands still at 2030-06-01 12:00 UTC, two hours
  // ahead locally.
  std::shared_ptr<Engine::ManualWallClock> StopTheClock() {
    // The first argument is the UTC time and the second the local offset, so local time reads
    // 14:00. Time stands still while the host steps, which lets a test work out exact offsets
    // instead of allowing a tolerance.
    auto clock = std::make_shared<Engine::ManualWallClock>(DateTime(2030, 6, 1, 12, 0, 0).Ticks(),
                                                            TimeSpan::FromHours(2).Ticks());
    DateTime::SetClock(clock);
    return clock;
  }

  // Its serverTime is in Unix seconds, and 0 means that the server's time is not known yet; a test
  // plays the server's answer by setting it.
  ServerNeighboursFake server;
  Quenthal::Testing::WorldBossServerFake bossServer;
};

// ---------------------------------------------------------------- server time

TEST_F(ServerState, ATrueServerTimeThatNeverComesFailsOnceAfterThirtySecondsAndHidesTheIndicator) {
  int successes = 0, failures = 0;
  // The last argument, true, insists on the server's own time, so the request waits and shows the
  // loading indicator instead of answering from the device clock.
  shared->GetServerTime([&](const DateTime&) { ++successes; }, [&] { ++failures; }, true);
  EXPECT_EQ(journal.Only({"ShowLoadingIndicator"}), std::vector<std::string>{"ShowLoadingIndicator(true)"});
  EXPECT_EQ(server.mentorDimmers, 1);

  // The two steps add up to 30.5 s and so bracket the thirty-second limit: nothing at 29.5 s, one
  // failure by 30.5 s. The half-second margins keep the result free of the exact frame in which
  // the wait ends.
  host->StepSeconds(29.5);
  EXPECT_EQ(failures, 0) << "still waiting";
  host->StepSeconds(1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(journal.Only({"ShowLoadingIndicator"}),
            (std::vector<std::string>{"ShowLoadingIndicator(true)", "ShowLoadingIndicator(false)"}));
  EXPECT_EQ(server.mentorHides, 1);

  // A time that comes later answers nobody; the offsets stay as they were.
  server.serverTime = 1900000000;
  host->StepSeconds(5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(shared->timeDifferenceUtc, TimeSpan());
  EXPECT_EQ(shared->timeDifference, TimeSpan());
}

// Covers both roads of GetServerTime in one run, since the second needs the offset that the first
// one measured.
TEST_F(ServerState, TheServerTimeOnceKnownSetsBothOffsetsAndTheDeviceClockAnswersWithThem) {
  StopTheClock();
  const DateTime deviceUtc = DateTime::UtcNow();
  // The server runs 90 s behind the device.
  const int64_t serverSeconds = (deviceUtc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond - 90;
  std::vector<DateTime> answers;
  int failures = 0;
  shared->GetServerTime([&](const DateTime& time) { answers.push_back(time); }, [&] { ++failures; }, true);
  // Two seconds without a server time keep the request open, well inside its timeout, and neither
  // callback has run.
  host->StepSeconds(2);
  EXPECT_TRUE(answers.empty()) << "unknown so far";

  server.serverTime = serverSeconds;
  host->Step(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], DateTime::FromUnixSeconds(serverSeconds));
  // The offset is device minus server, so a device that is ahead gives a positive value: 12:00:00
  // less 11:58:30 is 90 s. The other offset starts from local time, 14:00:00 less 11:58:30, which
  // is 2 h 1 min 30 s.
  EXPECT_EQ(shared->timeDifferenceUtc, TimeSpan::FromSeconds(90));
  EXPECT_EQ(shared->timeDifference, TimeSpan::FromHours(2) + TimeSpan::FromSeconds(90));
  EXPECT_EQ(journal.Only({"ShowLoadingIndicator"}).back(), "ShowLoadingIndicator(false)");
  EXPECT_EQ(server.mentorHides, 1);

  // Without the true server the device clock answers at once, less the offset.
  shared->GetServerTime([&](const DateTime& time) { answers.push_back(time); }, nullptr, false);
  // No frame is stepped before this check, so the answer must have come inside the call itself. It
  // is 12:00:00 less the 90 s, the same instant the server gave.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], DateTime::FromUnixSeconds(serverSeconds));
  // Forty seconds run past the thirty-second limit of the first request. An answered request must
  // have given up its timeout, or a late failure would be counted here.
  host->StepSeconds(40);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ServerState, TheResumeFetchRunsOneAtATimeAndKeepsTheTimeItGot) {
  shared->handleGetServerTime();
  shared->handleGetServerTime();
  // Despite its name the flag is true while a fetch is under way and false once it has ended. It
  // is what turns the second call away, so it has to be cleared after a failure as well as after a
  // success.
  EXPECT_TRUE(shared->isServerTimeRetrieved);
  EXPECT_EQ(journal.Count("ShowLoadingIndicator"), 1u) << "the second asks nothing while the first waits";

  server.serverTime = 1800000000;
  host->Step(2);
  EXPECT_FALSE(shared->isServerTimeRetrieved);
  EXPECT_EQ(shared->serverTimeData, DateTime::FromUnixSeconds(1800000000));

  // A failed fetch frees the next one too.
  server.serverTime = 0;
  // With the server time back at 0 this fetch can only run out, and 31 s is enough for that. The
  // time kept from the earlier success must survive it.
  shared->handleGetServerTime();
  host->StepSeconds(31);
  EXPECT_FALSE(shared->isServerTimeRetrieved);
  EXPECT_EQ(shared->serverTimeData, DateTime::FromUnixSeconds(1800000000));
}

// ---------------------------------------------------------------- the realm

TEST_F(ServerState, TheRealmReadsTheLastKnownOneUntilOneIsStored) {
  EXPECT_EQ(SharedManager::realmId(), 0) << "nothing stored, nothing known";
  // With no realm in the save the getter falls back on this static, so 4 comes back although
  // nothing was written. Once 6 is stored, the stored value wins over it.
  SharedManager::lastRealmId = 4;
  EXPECT_EQ(SharedManager::realmId(), 4);
  Facade().SetIntFromCore("realmId", 6);
  EXPECT_EQ(SharedManager::realmId(), 6);
  EXPECT_EQ(SharedManager::lastRealmId, 6) << "a stored realm becomes the known one";
}

TEST_F(ServerState, AStoredRealmWrittenAgainWritesOnlyTheProfilesRealmAndSavesNothing) {
  data->currentProfile = "Profile01";
  Facade().SetIntFromCore("realmId", 5);
  // The known realm differs from the stored one on purpose. Writing 5 again must be judged against
  // the stored 5; judged against the known 2 it would count as a move and clear the chats.
  SharedManager::lastRealmId = 2;
  shared->SetrealmId(5);
  // The fallback of -100 is a value that no case writes, so a missing key cannot pass for a stored
  // one.
  EXPECT_EQ(Facade().GetInt("Profile01Realm", -100), 5);
  EXPECT_TRUE(data->saveRequests.empty());
  EXPECT_FALSE(shared->changeLeague);
  EXPECT_EQ(SharedManager::lastRealmId, 2);
  EXPECT_EQ(server.chatClears + server.clanChatClears + server.avatarUpdates, 0);
  EXPECT_TRUE(server.trophiesRequests.empty());
  EXPECT_TRUE(bossServer.infoRequests.empty());
}

TEST_F(ServerState, ANewRealmIsStoredAndSavedAndMovesThePlayerOnlyWhenNotTheKnownOne) {
  data->currentProfile = "Profile02";
  struct Case {
    const char* name;
    int32_t known;
    bool moves;
  };
  // Both cases write realm 8 while none is stored, so both store and save it. The known realm
  // decides the rest: 3 differs from 8, so the league change is flagged, both chats are cleared,
  // and the avatar, trophies and boss info are asked for; with 8 known none of that happens.
  const Case cases[] = {{"another realm", 3, true}, {"the known realm, not stored yet", 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Minus one takes the stored realm away again, which the second case needs because the first
    // one has just stored 8.
    Facade().SetIntFromCore("realmId", -1);
    SharedManager::lastRealmId = c.known;
    shared->changeLeague = false;
    bossServer.infoRequests.clear();
    server.chatClears = server.clanChatClears = server.avatarUpdates = 0;
    server.trophiesRequests.clear();
    data->saveRequests.clear();

    shared->SetrealmId(8);
    EXPECT_EQ(Facade().GetInt("Profile02Realm", -100), 8);
    EXPECT_EQ(Facade().GetIntFromCore("realmId", -100), 8);
    EXPECT_EQ(data->saveRequests.size(), 1u);
    EXPECT_EQ(SharedManager::lastRealmId, 8);
    EXPECT_EQ(shared->changeLeague, c.moves);
    const int moved = c.moves ? 1 : 0;
    EXPECT_EQ(server.chatClears, moved);
    EXPECT_EQ(server.clanChatClears, moved);
    EXPECT_EQ(server.avatarUpdates, moved);
    EXPECT_EQ(server.trophiesRequests.size(), static_cast<size_t>(moved));
    EXPECT_EQ(bossServer.infoRequests.size(), static_cast<size_t>(moved));
    // Answers the save this case requested, so the next case does not start with one still in
    // flight.
    FinishSaves();
  }
}

TEST_F(ServerState, ASelectedRealmBecomesThePlayersAndAsksForTheProfile) {
  Facade().SetIntFromCore("realmId", 3);
  SharedManager::SwitchRealm("12");
  // An assertion that ends the test, since the next lines index into the list.
  ASSERT_EQ(server.realmSelections.size(), 1u);
  EXPECT_EQ(server.realmSelections[0].realm, "12");
  EXPECT_TRUE(server.realmSelections[0].paidChange) << "the remote default";
  EXPECT_EQ(SharedManager::realmId(), 3) << "nothing changes before the server answers";

  // The fake keeps the callbacks, and calling one by hand plays the server's answer. The realm
  // travels as the text "12" and is stored as the number 12.
  server.realmSelections[0].success();
  EXPECT_EQ(SharedManager::realmId(), 12);
  EXPECT_EQ(server.playerProfileRequests, 1);

  // A refused selection leaves the realm; the change type follows the remote switch.
  pm.remote["_GAME_ENABLED_PAID_REALM_CHANGE"] = "false";
  // The remote switch is read at each selection, not once at set-up, so the change made just above
  // shows in this second request.
  SharedManager::SwitchRealm("7");
  ASSERT_EQ(server.realmSelections.size(), 2u);
  EXPECT_FALSE(server.realmSelections[1].paidChange);
  server.realmSelections[1].failure();
  EXPECT_EQ(SharedManager::realmId(), 12);
  EXPECT_EQ(server.playerProfileRequests, 1);
}

// Padding keeps the names in the form that the realm keys are built from, as in Profile01Realm: 3
// gives Profile03, while 12 already has two digits.
TEST_F(ServerState, SwitchingProfileByNumberNamesItWithTwoDigitsAndReloads) {
  const std::pair<int32_t, const char*> cases[] = {{3, "Profile03"}, {12, "Profile12"}};
  for (auto [number, key] : cases) {
    SCOPED_TRACE(key);
    journal.Clear();
    SharedManager::SwitchProfile(number);
    EXPECT_EQ(data->currentProfile, key);
    EXPECT_EQ(journal.Count("ReloadIntoHub"), 1u);
  }
}

// ---------------------------------------------------------------- league records

TEST_F(ServerState, LeagueRecordsReadTheBetterOfDeviceAndCloudAndWriteTheCloud) {
  struct Case {
    const char* key;
    int32_t byDefault;
    int32_t device, cloud, reads;
    int32_t (*get)();
    void (*set)(int32_t);
  };
  // Better depends on the record. For a position the smaller number wins, 120 over 300, and the
  // default of 10000 loses to both; for the other three the larger wins, such as 9 wins over 7.
  const Case cases[] = {
      {"league_previousHighestPosition", 10000, 120, 300, 120, &SharedManager::previousHighestPosition,
       &SharedManager::SetpreviousHighestPosition},
      {"league_previousHighestPositionLeague", 0, 4, 2, 4, &SharedManager::previousHighestPositionLeague,
       &SharedManager::SetpreviousHighestPositionLeague},
      {"league_previousMostWins", -1, 7, 9, 9, &SharedManager::previousMostWins, &SharedManager::SetpreviousMostWins},
      {"league_previousMostWinsLeague", 0, 1, 3, 3, &SharedManager::previousMostWinsLeague,
       &SharedManager::SetpreviousMostWinsLeague},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Has to come before the writes below, as it is the one moment when neither copy exists.
    EXPECT_EQ(c.get(), c.byDefault) << "both absent";
    // The cloud write mirrors to the device, so the device copy comes second.
    Facade().SetIntFromCore(c.key, c.cloud);
    Facade().SetInt(c.key, c.device);
    EXPECT_EQ(c.get(), c.reads);
    // 55 beats the kept values in each record's own direction: below 120 for the position, above
    // 4, 9 and 3 for the others.
    c.set(55);
    EXPECT_EQ(Facade().GetIntFromCore(c.key, -100), 55);
    EXPECT_EQ(c.get(), 55);
  }
}

TEST_F(ServerState, TheBestLeagueOnlyRises) {
  EXPECT_EQ(SharedManager::bestLeague(), 0);
  // The writes build on each other: 3 is stored, 2 and -1 are below it and change nothing, and 5
  // replaces it.
  for (auto [written, kept] : std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {2, 3}, {-1, 3}, {5, 5}}) {
    SharedManager::SetbestLeague(written);
    EXPECT_EQ(Facade().GetIntFromCore("bestLeague", -100), kept) << written;
  }
}

}  // namespace
