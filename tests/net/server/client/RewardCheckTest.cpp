// The reward check at the loopback game server: one check at a time, both
// digests over the client's own texts, and rewards paid only after a good
// authorisation.

#include <gtest/gtest.h>

#include <string>

#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "tests/net/server/AccountFixture.h"

namespace {

using Quenthal::Testing::AccountFixture;
using OPLUX::RewardManager;

class RewardCheckTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* endpoint : {"CheckReward", "AuthReward"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    fake->SetRewardCode(Client::Config().rewardCode);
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
    Client::Config().checkRewards = true;
    AccountFixture::TearDown();
  }
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  size_t Pending() const { return RewardManager::Rewards().value_or(RewardManager::RewardList{}).size(); }

  Client* client = nullptr;
  int received = 0;
  Engine::Delegate<void()> counted{[this] { ++received; }};
};

constexpr const char* OneReward = R"({"Rwd":{"league":{"COINS":50}}})";

TEST_F(RewardCheckTest, NoCheckWhileSwitchedOffAndOneForTwoTriggersInAFrame) {
  const size_t before = fake->ExchangeCount("CheckReward");
  Client::Config().checkRewards = false;
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before);
  Client::Config().checkRewards = true;
  client->GetRewardRequest();
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 1);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 2) << "the finished check let go of the lock";
}

TEST_F(RewardCheckTest, AWrongAuthorisationDigestGrantsNothingAndAGoodOneAppendsTheNewRewards) {
  fake->ScriptCheckReward(OneReward);
  fake->ScriptAuthReward(false);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("AuthReward"), 1u) << "the check's digest was right";
  EXPECT_EQ(Pending(), 0u);
  EXPECT_EQ(received, 0);
  EXPECT_FALSE(OPLUX::MultiplayerState::hashstampForReward().empty()) << "still pending";

  fake->ScriptCheckReward(OneReward);
  fake->ScriptAuthReward(true);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(Pending(), 1u);
  fake->ScriptCheckReward(OneReward);
  fake->ScriptAuthReward(true);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(Pending(), 2u) << "appended to the rewards already waiting";
  EXPECT_EQ(received, 2);
  EXPECT_TRUE(OPLUX::MultiplayerState::hashstampForReward().empty());
}

TEST_F(RewardCheckTest, AWrongCheckDigestSendsNoAuthorisation) {
  fake->ScriptCheckReward(OneReward, false);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("AuthReward"), 0u);
  EXPECT_EQ(Pending(), 0u);
}

TEST_F(RewardCheckTest, ABossRewardIsDigestedEvenBesideRewards) {
  fake->ScriptCheckReward(R"({"Rwd":{"league":{"COINS":50}},"RwdBoss":{"type":"ogre","lvl":2}})");
  fake->ScriptAuthReward(true);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(Pending(), 1u);
  EXPECT_EQ(RewardManager::BossReward().value_or(RewardManager::BossRewardList{}).size(), 1u);
}

TEST_F(RewardCheckTest, ACheckTheQueueDropsReleasesTheLock) {
  const size_t before = fake->ExchangeCount("CheckReward");
  client->requestQueue.Block();
  client->GetRewardRequest();
  client->requestQueue.CancelAll();
  EXPECT_TRUE(client->blockRewardCheck);
  client->GetRewardRequest();
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 1) << "the next trigger checks again";
}

}  // namespace
