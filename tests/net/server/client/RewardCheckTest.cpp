// The reward check at the loopback game server: one check at a time, both
// digests over the client's own texts and the reward-code setting, rewards
// paid only after a good authorisation, the results kept in the container
// meanwhile, and the moments that start a check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/crypto/Digest.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/RewardManager.h"
#include "net/server/api/Configuration.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::Testing::AccountFixture;
using OPLUX::MultiplayerState;
using OPLUX::RewardManager;

// Not the shipped placeholder: a client that ignored its setting would
// fail every digest.
constexpr const char* TestRewardCode = "TEST-REWARD-77";

class RewardCheckTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* endpoint : {"CheckReward", "AuthReward"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    Client::Config().rewardCode = TestRewardCode;
    fake->SetRewardCode(TestRewardCode);
    client = StartRegistered();
    ASSERT_NE(client, nullptr);
    Drain();
    RewardManager::ClearRewards();
    Client::RewardReceived += counted;
  }
  void TearDown() override {
    Client::RewardReceived -= counted;
    RewardManager::ClearRewards();
    RewardManager::ClearBossReward();
    MultiplayerState::SetRewards(std::nullopt);
    MultiplayerState::SetBossReward(std::nullopt);
    MultiplayerState::SetHashstampForReward("");
    Client::Config().checkRewards = true;
    AccountFixture::TearDown();
  }
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  size_t Pending() const { return RewardManager::Rewards().value_or(RewardManager::RewardList{}).size(); }
  size_t PendingBoss() const { return RewardManager::BossReward().value_or(RewardManager::BossRewardList{}).size(); }
  // The endpoints posted since the exchange at `from`.
  std::vector<std::string> PostedSince(size_t from) const {
    std::vector<std::string> endpoints;
    const auto exchanges = fake->Exchanges();
    for (size_t at = from; at < exchanges.size(); ++at) endpoints.push_back(exchanges[at].endpoint);
    return endpoints;
  }

  Client* client = nullptr;
  // The size of each list RewardReceived carried.
  std::vector<size_t> received;
  Engine::Delegate<void(const std::vector<OPLUX::Reward>&)> counted{
      [this](const std::vector<OPLUX::Reward>& rewards) { received.push_back(rewards.size()); }};
};

constexpr const char* OneReward = R"({"Rwd":{"league":{"COINS":50}}})";

TEST_F(RewardCheckTest, TheFirstPlayerDataSetChecksOnceAndLaterOnesDoNot) {
  const auto exchanges = fake->Exchanges();
  ASSERT_EQ(fake->ExchangeCount("CheckReward"), 1u);
  const auto check = std::find_if(exchanges.begin(), exchanges.end(),
                                  [](const Fake::Exchange& e) { return e.endpoint == "CheckReward"; });
  const auto data = std::find_if(exchanges.begin(), exchanges.end(),
                                 [](const Fake::Exchange& e) { return e.endpoint == "SetPlayerData"; });
  EXPECT_LT(data - exchanges.begin(), check - exchanges.begin()) << "after the player data";
  client->UpdateUserDataRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), 1u);
}

TEST_F(RewardCheckTest, NoCheckWhileSwitchedOffAndOneForTwoTriggersInAFrame) {
  const size_t before = fake->ExchangeCount("CheckReward");
  Client::Config().checkRewards = false;
  client->GetRewardRequest();
  client->OnDayEnded();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before);
  Client::Config().checkRewards = true;
  client->GetRewardRequest();
  client->OnDayEnded();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 1);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 2) << "the finished check let go of the lock";
}

TEST_F(RewardCheckTest, TheDigestCoversTheBossTextWhenThereIsOneElseTheRewardsText) {
  struct Case {
    const char* name;
    const char* data;
    bool bossText;  // the digest covers the boss text, else the rewards text
    size_t rewards;
    size_t boss;
  };
  const Case cases[] = {
      {"rewards without a boss", OneReward, false, 1, 0},
      {"a boss beside rewards", R"({"Rwd":{"league":{"COINS":50}},"RwdBoss":{"type":"ogre","lvl":2}})", true, 1, 1},
      {"a boss alone", R"({"RwdBoss":{"type":"ogre","lvl":3}})", true, 0, 1},
      {"an empty boss beside rewards", R"({"Rwd":{"league":{"COINS":50}},"RwdBoss":{}})", false, 1, 0},
  };
  // What the client read, digest and stamp as it raised them.
  std::string bossJson, rewardsJson, digest, stamp;
  const Engine::Delegate<void(const std::string&, const std::string&, const std::string&, const std::string&)> heard(
      [&](const std::string& b, const std::string& r, const std::string& d, const std::string& st) {
        bossJson = b;
        rewardsJson = r;
        digest = d;
        stamp = st;
      });
  Client::RewardReceivedFromServer += heard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardManager::ClearRewards();
    RewardManager::ClearBossReward();
    digest.clear();
    const size_t auths = fake->ExchangeCount("AuthReward");
    fake->ScriptCheckReward(c.data);
    fake->ScriptAuthReward(true);
    client->GetRewardRequest();
    Drain();
    ASSERT_FALSE(digest.empty());
    EXPECT_EQ(bossJson == "{}", !c.bossText) << bossJson;
    // Worked out here from the texts the client raised, not from the fake's own choice.
    const std::string& covered = c.bossText ? bossJson : rewardsJson;
    EXPECT_EQ(Engine::Digest::MD5Hex(covered + OPLUX::Configuration::Code() + TestRewardCode + stamp), digest);
    EXPECT_EQ(fake->ExchangeCount("AuthReward"), auths + 1) << "the check's digest held";
    EXPECT_EQ(Pending(), c.rewards);
    EXPECT_EQ(PendingBoss(), c.boss);
  }
  Client::RewardReceivedFromServer -= heard;
}

TEST_F(RewardCheckTest, AWrongAuthorisationDigestGrantsNothingAndAGoodOneAppendsTheNewRewards) {
  Quenthal::Testing::LogCapture log;
  fake->ScriptCheckReward(OneReward);
  fake->ScriptAuthReward(false);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("AuthReward"), 1u) << "the check's digest was right";
  EXPECT_EQ(Pending(), 0u);
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(MultiplayerState::hashstampForReward().empty()) << "still pending";
  ASSERT_TRUE(MultiplayerState::rewards());
  EXPECT_EQ(MultiplayerState::rewards()->size(), 1u);

  RewardManager::SetRewards(RewardManager::RewardList{OPLUX::Reward{"older", {}, std::nullopt}});
  fake->ScriptCheckReward(R"({"Rwd":{"league":{"COINS":50},"event":{"COINS2":3}}})");
  fake->ScriptAuthReward(true);
  client->GetRewardRequest();
  Drain();
  ASSERT_EQ(Pending(), 3u) << "appended to the reward already waiting";
  EXPECT_EQ(RewardManager::Rewards()->front().name, "older");
  EXPECT_EQ(received, std::vector<size_t>{2}) << "the event carries the new ones only";
  EXPECT_TRUE(MultiplayerState::hashstampForReward().empty());
  EXPECT_FALSE(MultiplayerState::rewards()) << "paid, no longer pending";

  // The code enters the digests only.
  for (const auto& exchange : fake->Exchanges()) EXPECT_EQ(exchange.body.find(TestRewardCode), std::string::npos);
  EXPECT_FALSE(log.Contains(TestRewardCode));
}

TEST_F(RewardCheckTest, AWrongCheckDigestSendsNoAuthorisation) {
  fake->ScriptCheckReward(OneReward, false);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("AuthReward"), 0u);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_TRUE(MultiplayerState::rewards()) << "kept pending, not granted";
}

TEST_F(RewardCheckTest, ACheckTheQueueDropsReleasesTheLock) {
  struct Case {
    const char* name;
    bool blockFirst;   // the queue is blocked before the check joins it
    bool behindOther;  // the check waits behind a request the server holds
  };
  const Case cases[] = {{"dropped waiting in a blocked queue", true, false},
                        {"dropped in flight by a block", false, false},
                        {"dropped waiting behind another request by a block", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fake::Hold hold;
    if (c.behindOther) {
      fake->Script("SetPlayerData", Fake::Reply::Success("null").HeldBy(hold));
      client->UpdateUserDataRequest();
    }
    if (c.blockFirst) client->requestQueue.Block();
    client->GetRewardRequest();
    EXPECT_TRUE(client->blockRewardCheck);
    // A blocked queue lets its waiting requests go at the next CancelAll.
    if (c.blockFirst)
      client->requestQueue.CancelAll();
    else
      client->requestQueue.Block();
    EXPECT_FALSE(client->blockRewardCheck) << "released as the queue lets it go";
    hold.Release();
    client->requestQueue.CancelAll();
    Drain();
    // One in flight may or may not have reached the server; it reports nothing.
    const size_t dropped = fake->ExchangeCount("CheckReward");
    client->GetRewardRequest();
    Drain();
    EXPECT_EQ(fake->ExchangeCount("CheckReward"), dropped + 1) << "the next trigger checks again";
    EXPECT_FALSE(client->blockRewardCheck);
  }
}

TEST_F(RewardCheckTest, ACheckDroppedByAnAccountChangeOrABusyServerLetsTheNextOneGo) {
  // In flight when the account changes: the new account's first player-data
  // set checks for its own rewards.
  Fake::Hold hold;
  fake->Script("CheckReward", Fake::Reply::Success("null").HeldBy(hold));
  const size_t before = fake->ExchangeCount("CheckReward");
  client->GetRewardRequest();
  ASSERT_TRUE(WaitForPosts("CheckReward", before + 1));
  OPLUX::PlayerProfile::SetPlayerId("g_600");
  fake->IssuePlayerId("g_600");
  client->ForceAccountChange("g_600");
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet && fake->ExchangeCount("CheckReward") >= before + 2; }));
  EXPECT_EQ(fake->Exchanges("CheckReward").back().Field("P"), "g_600");
  hold.Release();
  Drain();

  // Waiting behind a request the server answers busy ("998").
  fake->Script("SetPlayerData", Fake::Reply::Failure("998"));
  client->UpdateUserDataRequest();
  client->GetRewardRequest();
  Drain();
  const size_t dropped = fake->ExchangeCount("CheckReward");
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), dropped + 1);
}

TEST_F(RewardCheckTest, ANewWeekSendsThePlayerDataThenOneCheckAndANewDayOnlyTheCheck) {
  struct Case {
    const char* name;
    const char* config;
    std::vector<std::string> posted;
  };
  // Day 19675 begins at 1699920000 server seconds.
  for (const Case& c : {Case{"a new week and day", R"({"EndOfTime":5000,"WE":7,"CurrentTime":1699920000})",
                             {"GetApplicationInfo", "SetPlayerData", "CheckReward"}},
                        Case{"a new day", R"({"EndOfTime":5000,"WE":7,"CurrentTime":1700006400})",
                             {"GetApplicationInfo", "CheckReward"}},
                        Case{"the same day and week", R"({"EndOfTime":5000,"WE":7,"CurrentTime":1700006401})",
                             {"GetApplicationInfo"}}}) {
    SCOPED_TRACE(c.name);
    const size_t from = fake->Exchanges().size();
    fake->Script("GetApplicationInfo", Fake::Reply::Success(std::string(R"({"Config":)") + c.config + "}"));
    client->GetApplicationInfoRequest();
    Drain();
    EXPECT_EQ(PostedSince(from), c.posted);
  }
}

TEST_F(RewardCheckTest, PendingResultsStayInTheContainerOverANewRunAndAreWhatALaterAuthorisationPays) {
  fake->ScriptCheckReward(R"({"Rwd":{"league":{"COINS":50}},"RwdBoss":{"type":"ogre","lvl":2}})");
  fake->ScriptAuthReward(false);
  client->GetRewardRequest();
  Drain();
  const std::string stamp = MultiplayerState::hashstampForReward();
  ASSERT_FALSE(stamp.empty());
  EXPECT_TRUE(OPLUX::PlayerProfileStore::Has("oplux_rewards"));
  EXPECT_TRUE(OPLUX::PlayerProfileStore::Has("oplux_boss_reward"));

  // A new run: the client and everything held in memory go; the
  // container and the device preferences stay.
  Client::Deinitialize();
  host.Step();
  Engine::RunWideState::Reset();
  EXPECT_NE(OPLUX::PlayerProfileStore::Get<std::string>("oplux_rewards", "").find("league"), std::string::npos);

  EXPECT_EQ(MultiplayerState::hashstampForReward(), stamp);
  ASSERT_TRUE(MultiplayerState::rewards());
  EXPECT_EQ(MultiplayerState::rewards()->front().name, "league");
  ASSERT_TRUE(MultiplayerState::bossReward());
  EXPECT_EQ(MultiplayerState::bossReward()->type, "ogre");

  // The new run's own check finds nothing new (no data), so the stored
  // results stay; an authorisation of the stored stamp pays them.
  client = StartRegistered();
  ASSERT_NE(client, nullptr);
  Drain();
  fake->ScriptAuthReward(true);
  client->AuthRewardRequest(stamp);
  Drain();
  ASSERT_EQ(Pending(), 1u);
  EXPECT_EQ(RewardManager::Rewards()->front().name, "league");
  EXPECT_EQ(PendingBoss(), 1u);
}

}  // namespace

namespace {

// The code the digests use is the "rewardCode" setting of the client's node;
// the shipped file holds a placeholder of the server's fourteen characters.
TEST(RewardCodeSetting, TheClientTakesTheCodeFromItsNodeWhereAFourteenCharacterPlaceholderShips) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto property = Orvandel::Core::Config()->GetProperty("OPLUX/rewardCode");
  ASSERT_NE(property, nullptr);
  const std::string shipped = property->Value();
  EXPECT_EQ(shipped.size(), 14u) << shipped;
  EXPECT_EQ(OPLUX::Client::Config().rewardCode, shipped);
}

}  // namespace
