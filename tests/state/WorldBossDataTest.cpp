// The world boss session on the central game state: its queries before and
// after the server's information, the one-second timer that asks again after
// the session's end, the session-change mail of missed damage rewards, the
// fight report's refresh and the paced retries of failed requests.

#include "state/WorldBossData.h"

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/state/SetUpStateFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServerNeighboursFake.h"
#include "tests/support/WorldBossServerFake.h"

namespace Quenthal {
namespace {

using N = SharedManagerNeighbours;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Boss 2, session index 5, ten minutes and one second left, Archer (4) with
// 2 free fights and Mage (5) with none, 7,000 and 5,000 damage.
WorldBossSessionInfo Session(int32_t index = 5, int32_t remaining = 601) {
  // The maps are keyed by the class number as text. Shinobi is left out on purpose: the tests use
  // it as the class without an entry.
  WorldBossSessionInfo info;
  info.bossType = 2;
  info.bossRemainingTime = remaining;
  info.bossFreeFights = {{"4", 2}, {"5", 0}};
  info.bossPaidFights = {{"4", 0}};
  info.bossFightersAmount = 1000;
  info.bossHeroesDamage = {{"4", 7000.0f}, {"5", 5000.0f}};
  info.bossCurrentIndex = index;
  return info;
}

// A fixture in which the test plays the game server: requests collect in bossServer until the test
// answers or fails them. Two clocks run independently. server.serverTime decides how long a
// session has left and moves only when a test sets it, while host->StepSeconds runs the timers and
// retry waits.
class WorldBoss : public Testing::SetUpStateFixture {
 protected:
  void SetUp() override {
    SetUpStateFixture::SetUp();
    // The base of the times in these tests: a default session of 601 seconds ends at 1601.
    server.serverTime = 1000;
    boss().SetHost(shared);
  }
  WorldBossData& boss() { return shared->worldBossData; }
  // Pausing and resuming in one go; with the server online, the resume makes the state ask for the
  // session again.
  void BackFromTheBackground() {
    host->GetRuntime().SetPaused(true);
    host->GetRuntime().SetPaused(false);
  }

  Testing::ServerNeighboursFake server;
  Testing::WorldBossServerFake bossServer;
  std::string scene = "MainMenu";
  // The scene is looked up at the moment of the call, so a test changes it by assigning to the
  // string.
  NeighbourEntry<std::string()> sceneName{N::CurrentSceneName, [this] { return scene; }};
};

// A missing class entry has two meanings: before any reply it gives 0 fights, after one it gives
// 1.
TEST_F(WorldBoss, QueriesAnswerNothingBeforeTheServersInformationAndItsMapsAfter) {
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Archer), 0);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Shinobi), 0) << "no class has a fight before any reply";
  EXPECT_EQ(boss().GetBossID(), 0);
  EXPECT_EQ(boss().GetBossHeroesDamage(), 0);
  boss().UpdateWorldBossInfo();
  ASSERT_EQ(bossServer.infoRequests.size(), 1u);
  bossServer.Answer(Session());

  EXPECT_EQ(boss().GetBossID(), 2);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Archer), 2) << "keyed by the class number";
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Mage), 0);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Shinobi), 1) << "a class without an entry";
  EXPECT_EQ(boss().GetBossPaidFights(EnumClass::Archer), 0);
  EXPECT_FLOAT_EQ(boss().GetBossHeroesDamage(), 12000.0f);
  EXPECT_FLOAT_EQ(boss().GetBossHeroesDamage(EnumClass::Mage), 5000.0f);
  EXPECT_EQ(boss().GetBossFightersAmount(), 1000);
  // The session ends at 1000 + 601 = 1601 and fights close 600 seconds earlier, at 1001, so one
  // second is left.
  EXPECT_EQ(boss().GetRemainingTimeToFightInSeconds(), 1);
  EXPECT_EQ(boss().GetRemainingTime(), Engine::TimeSpan(0, 10, 1));
  EXPECT_EQ(boss().GetRemainingTimeToFight(), Engine::TimeSpan(0, 0, 1));
  server.serverTime = 1001;
  EXPECT_EQ(boss().GetRemainingTimeToFightInSeconds(), 0) << "fights close 600 s before the end";
  EXPECT_EQ(boss().GetRemainingTimeToFight(), Engine::TimeSpan::Zero());
  // 30 seconds past the end at 1601 and 630 past the close at 1001, hence -30 seconds and -10
  // minutes 30. The spans are not held at zero, so a caller has to expect negative ones.
  server.serverTime = 1631;
  EXPECT_EQ(boss().GetRemainingTime(), Engine::TimeSpan(0, 0, -30)) << "negative after the end";
  EXPECT_EQ(boss().GetRemainingTimeToFight(), Engine::TimeSpan(0, -10, -30));

  boss().SetBossFreeFights(EnumClass::Archer, 1);
  // Shinobi has no entry in the reply, so this 5 is dropped and the class keeps reading 1.
  boss().SetBossFreeFights(EnumClass::Shinobi, 5);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Archer), 1);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Shinobi), 1) << "only an entry the server sent changes";
}

// The timer may ask from 1010 + 30 = 1040 on. Three seconds of stepping cover several of its
// one-second ticks while the server clock stands still, so an empty list means the timer declined,
// not that it did not run.
TEST_F(WorldBoss, TheTimerAsksAgainThirtySecondsAfterTheEndAndNotInsideTheFight) {
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(5, 10));  // ends at 1010
  server.serverTime = 1039;
  host->StepSeconds(3);
  EXPECT_TRUE(bossServer.infoRequests.empty()) << "29 s past the end";
  scene = "FightScene";
  // The wait is now over, so the fight scene alone is holding the request back.
  server.serverTime = 1040;
  host->StepSeconds(3);
  EXPECT_TRUE(bossServer.infoRequests.empty()) << "not while the fight scene is loaded";
  scene = "MainMenu";
  // A little more than one tick. The timer was still running through the fight scene and asks as
  // soon as the scene has changed.
  host->StepSeconds(1.1);
  ASSERT_EQ(bossServer.infoRequests.size(), 1u);
  host->StepSeconds(5);
  EXPECT_EQ(bossServer.infoRequests.size(), 1u) << "the timer ended with its request";
  // The new session ends at 1040 + 3600 = 4640, far beyond the five seconds stepped next.
  bossServer.Answer(Session(6, 3600));
  host->StepSeconds(5);
  EXPECT_TRUE(bossServer.infoRequests.empty()) << "a new session's timer waits for its end";
}

// A remaining time of -30 means the 30 seconds after the end are already over when the reply
// arrives. Without a wait the state would ask again at once, for as long as the server repeats
// that reply.
TEST_F(WorldBoss, ARepliedSessionAlreadyPastItsEndIsAskedForAgainAfterTheRetryWait) {
  boss().UpdateWorldBossInfo();
  const double waits[] = {5, 10, 20};
  for (double wait : waits) {
    SCOPED_TRACE(wait);
    ASSERT_EQ(bossServer.infoRequests.size(), 1u);
    bossServer.Answer(Session(5, -30));
    host->StepSeconds(wait - 0.5);
    EXPECT_TRUE(bossServer.infoRequests.empty()) << "not yet";
    // Together with the step before, this makes the wait plus 0.6 seconds, which leaves room for a
    // one-second timer tick to fall after the wait has run out.
    host->StepSeconds(1.1);
  }
  ASSERT_EQ(bossServer.infoRequests.size(), 1u);
  bossServer.Answer(Session(6, 3600));
  EXPECT_FLOAT_EQ(boss().InfoRetryDelay(), 5) << "a live session starts the pacing afresh";
}

TEST_F(WorldBoss, TheFirstReplyStartsTheBookkeepingWithoutAMail) {
  Testing::LogCapture log;
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session());
  // The bookkeeping takes the session index, the summed damage (7,000 + 5,000) and the boss. Later
  // session changes are judged against these three, so the -1 fallbacks make sure they were really
  // written.
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 5);
  EXPECT_FLOAT_EQ(Save().GetFloatFromCore("LastDmg", -1), 12000.0f);
  EXPECT_EQ(Save().GetIntFromCore("LastBossID", -1), 2);
  EXPECT_TRUE(bossServer.mails.empty());
  EXPECT_TRUE(log.Contains("World boss: session boss 2, index 5, 601s left"));
}

TEST_F(WorldBoss, AReportAnsweredBeforeAnySessionLeavesTheFirstSessionWithoutAMail) {
  // The threshold is 0, so any damage reaches this reward. If the first session were taken for a
  // change of session, a mail would go out.
  bossServer.dmgRewards = {{0, 0, "Gold", 10}};
  boss().ReportWorldBossFightResult(100);
  ASSERT_EQ(bossServer.reports.size(), 1u);
  // This reply comes before any session information and brings damage 100, but no session index.
  bossServer.reports[0].done({{{"4", 1}}, {{"4", 100.0f}}, 1});
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(5));
  EXPECT_TRUE(bossServer.mails.empty()) << "the first session is no session change";
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 5);
}

// The last session's damage was 12,000, so the thresholds 5,000 and 10,000 are reached and 20,000
// is not. Reward 0 is marked as claimed, which leaves reward 1 as the only one to mail.
TEST_F(WorldBoss, ANewSessionMailsTheReachedUnclaimedDamageRewardsOfTheLastOne) {
  bossServer.dmgRewards = {{0, 5000, "Gold", 3000}, {1, 10000, "resource_WorldBoss2", 3}, {2, 20000, "Diamonds", 40}};
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(5));
  // CR lists the ids of the claimed rewards, separated by commas.
  Save().SetStringFromCore("CR", "0");

  // The mailbox is not there yet: nothing is reset, the check waits for it.
  bossServer.mailboxReady = false;
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(6));
  EXPECT_TRUE(bossServer.waitsForMailbox);
  EXPECT_TRUE(bossServer.mails.empty());
  // The index stays at 5 although session 6 has arrived. This difference is what lets the later
  // check still see the change.
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 5);

  Testing::LogCapture log;
  bossServer.mailboxReady = true;
  boss().CheckMissedRewards();
  EXPECT_FALSE(bossServer.waitsForMailbox);
  ASSERT_EQ(bossServer.mails.size(), 1u);
  EXPECT_EQ(bossServer.mails[0].items, (std::map<std::string, int32_t>{{"resource_WorldBoss2", 3}}));
  EXPECT_EQ(bossServer.mails[0].type, "world_boss_dmg");
  EXPECT_EQ(bossServer.rewardsAskedFor.back(), 2) << "the rewards of the last session's boss";
  EXPECT_TRUE(log.Contains("World boss: mailed a missed reward of resource_WorldBoss2 3"));
  EXPECT_FLOAT_EQ(Save().GetFloatFromCore("LastDmg", -1), 0.0f);
  EXPECT_EQ(Save().GetStringFromCore("CR", "<none>"), "");
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 6);

  // The bookkeeping now stands at session 6, so the check finds no change to act on.
  boss().CheckMissedRewards();
  EXPECT_EQ(bossServer.mails.size(), 1u) << "mailed once";
}

// All three thresholds are below the 12,000 damage, so three mails are due. A refusal has to keep
// the old index and damage, since without them the unsent rewards could not be worked out again.
TEST_F(WorldBoss, AMissedRewardTheMailboxRefusesIsKeptWithTheBookkeepingAndMailedOnceLater) {
  bossServer.dmgRewards = {{0, 5000, "Gold", 3000}, {1, 10000, "resource_WorldBoss2", 3}, {2, 11000, "Diamonds", 40}};
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(5));
  bossServer.refusedItems = {"Gold", "Diamonds"};
  Testing::LogCapture log;
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session(6));
  // The second reward is not refused, yet it is not mailed either: the pass stops at the first
  // refusal.
  EXPECT_TRUE(bossServer.mails.empty());
  EXPECT_FALSE(log.Contains("World boss: mailed a missed reward"));
  EXPECT_TRUE(log.Contains("World boss: the missed reward of Gold 3000 could not be mailed; kept for later"));
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 5);
  EXPECT_FLOAT_EQ(Save().GetFloatFromCore("LastDmg", -1), 12000.0f);

  // The first two go, the third is refused: only the third waits.
  bossServer.refusedItems = {"Diamonds"};
  boss().CheckMissedRewards();
  EXPECT_EQ(bossServer.mails.size(), 2u);
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 5) << "one reward still waits";
  // The claimed list is what prevents a double mail. It is saved even though the session change is
  // not finished, and the next pass skips ids 0 and 1.
  EXPECT_EQ(Save().GetStringFromCore("CR", ""), "0,1") << "the mailed ones count as claimed";

  bossServer.refusedItems.clear();
  boss().CheckMissedRewards();
  ASSERT_EQ(bossServer.mails.size(), 3u) << "none mailed twice";
  EXPECT_EQ(bossServer.mails[2].items, (std::map<std::string, int32_t>{{"Diamonds", 40}}));
  EXPECT_EQ(Save().GetIntFromCore("LastBCurrentIndex", -1), 6);
  EXPECT_EQ(Save().GetStringFromCore("CR", "<none>"), "");
}

TEST_F(WorldBoss, AReportsRefreshTakesItsFightsAndDamageAndEmptiesThePaidFights) {
  // A report's reply carries no session data, so the boss and its index have to come from this
  // earlier answer.
  boss().UpdateWorldBossInfo();
  bossServer.Answer(Session());
  int updates = 0;
  boss().onInfoUpdate.Add(::Engine::Delegate<void()>([&] { ++updates; }));
  boss().ReportWorldBossFightResult(812.5f);
  ASSERT_EQ(bossServer.reports.size(), 1u);
  EXPECT_FLOAT_EQ(bossServer.reports[0].damage, 812.5f);
  Testing::LogCapture log;
  // The reply gives free fights, damage per class and the number of fighters. Its maps replace the
  // old ones whole: Mage loses its entry with 0 fights and so reads 1, and its 5,000 damage drops
  // out of the total.
  bossServer.reports[0].done({{{"4", 1}}, {{"4", 7812.5f}}, 1001});
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(log.Contains("World boss: damage 812.5 reported"));
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Archer), 1);
  EXPECT_EQ(boss().GetBossFreeFights(EnumClass::Mage), 1) << "the reply's map replaces the old one";
  // Archer had a paid entry of 0 in the session. Reading 1 now, like the classes that had none,
  // shows that the paid map was emptied.
  for (EnumClass heroClass : {EnumClass::Archer, EnumClass::WeaponShield, EnumClass::Shinobi})
    EXPECT_EQ(boss().GetBossPaidFights(heroClass), 1);
  EXPECT_FLOAT_EQ(boss().GetBossHeroesDamage(), 7812.5f);
  EXPECT_EQ(boss().GetBossFightersAmount(), 1001);
  EXPECT_EQ(boss().GetBossID(), 2) << "the session stays";
  EXPECT_FLOAT_EQ(Save().GetFloatFromCore("LastDmg", -1), 7812.5f);
}

// A server that errs answers at once; the state waits longer after every
// failure instead of hammering it, and a report keeps its damage.
TEST_F(WorldBoss, FailedRequestsAreSentAgainAfterAWaitThatDoublesUpToAMinute) {
  boss().UpdateWorldBossInfo();
  // Doubling 40 would give 80, which is held to 60 from then on.
  const double waits[] = {5, 10, 20, 40, 60, 60};
  for (double wait : waits) {
    SCOPED_TRACE(wait);
    ASSERT_EQ(bossServer.infoRequests.size(), 1u);
    bossServer.Fail();
    // Half a second before the wait is over nothing may have been sent; the 0.6 below then passes
    // it by 0.1.
    host->StepSeconds(wait - 0.5);
    EXPECT_TRUE(bossServer.infoRequests.empty()) << "not yet";
    host->StepSeconds(0.6);
  }
  ASSERT_EQ(bossServer.infoRequests.size(), 1u);

  // A report paces itself, whatever the information requests went through.
  boss().ReportWorldBossFightResult(300);
  // The first failure of a report waits 5 seconds, although the information request has worked its
  // way up to 60.
  bossServer.reports[0].failed();
  host->StepSeconds(5.1);
  ASSERT_EQ(bossServer.reports.size(), 2u);
  EXPECT_FLOAT_EQ(bossServer.reports[1].damage, 300);
  bossServer.reports[1].failed();
  // The delay read here is the one for the next failure. The retry now pending still uses 10
  // seconds, as the step of 10.1 shows.
  EXPECT_FLOAT_EQ(boss().ReportRetryDelay(), 20);
  host->StepSeconds(10.1);
  ASSERT_EQ(bossServer.reports.size(), 3u);
  bossServer.reports[2].done({{{"4", 1}}, {{"4", 300.0f}}, 1});
  EXPECT_FLOAT_EQ(boss().ReportRetryDelay(), 5) << "an answered report starts its pacing afresh";
  EXPECT_FLOAT_EQ(boss().InfoRetryDelay(), 60) << "and leaves the information request's alone";

  bossServer.Answer(Session());
  EXPECT_FLOAT_EQ(boss().InfoRetryDelay(), 5) << "an answer starts the pacing afresh";
}

// Offline there are two occasions to ask, the direct call and the return from the background.
// Neither sends a request.
TEST_F(WorldBoss, OfflineNothingIsAskedAndTheBossStaysInactive) {
  bossServer.online = false;
  Testing::LogCapture log;
  boss().UpdateWorldBossInfo();
  BackFromTheBackground();
  EXPECT_TRUE(bossServer.infoRequests.empty());
  EXPECT_EQ(boss().GetBossID(), 0);
  // The lines are counted because finding the text would not show whether it was logged twice.
  size_t offlineLines = 0;
  for (const auto& line : log.Lines())
    if (line.message.find("World boss: offline, no session from the game server") != std::string::npos) ++offlineLines;
  EXPECT_EQ(offlineLines, 1u) << "said once";

  bossServer.online = true;
  BackFromTheBackground();
  EXPECT_EQ(bossServer.infoRequests.size(), 1u) << "back from the background it asks";
}

}  // namespace
}  // namespace Quenthal
