// Betting and levelling under a configuration of the test's own (the game
// ships neither node): the pot of a bet and what a win, a loss and a draw
// do with it, stake updates, and experience turning into levels by the
// table, each level raised once and one player update after the last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/Statistics.h"
#include "net/server/betting/Boosts.h"
#include "net/server/betting/CoinsManager.h"
#include "net/server/betting/Manager.h"
#include "net/server/levelling/LevelUpManager.h"
#include "tests/net/server/StoredProfileFixture.h"

namespace {

using OPLUX::EloWinner;
using OPLUX::LevellingManager;
using OPLUX::Betting::Boosts;
using OPLUX::Betting::CoinsManager;
using OPLUX::Betting::Manager;
using OPLUX::Levelling::LevelUpManager;

class BettingLevellingTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  void SetUp() override {
    StoredProfileFixture::SetUp();
    Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(R"({
      "Betting":{"isLevellingEnabled":true,"bettingCurrency":"COINS","levelPicturesPath":"Stakes/","stakeLevels":[
        {"levelId":"low","levelName":"Low","stakeAmount":100,"tax":0.1,"baseExperienceGain":10,"levelPictureName":"l"},
        {"levelId":"high","stakeAmount":500,"baseExperienceGain":40,
         "prestigeStakes":[{"prestigeID":"gold","stakeAmount":900}]},
        {"levelId":"mid","stakeAmount":200}],
        "leagues":[{"leagueName":"a"},{"leagueName":"b"}]},
      "Levelling":{"prestigeMultipliers":[{"prestigeID":"gold","experienceMultiplier":2}],
        "experienceForLevelThresholds":[{"totalExperiencePointsNeeded":0},{"totalExperiencePointsNeeded":100},
                                        {"totalExperiencePointsNeeded":300}]}})"));
    Manager::LoadConfig();
    Manager::Init();
  }
};

TEST_F(BettingLevellingTest, AnAbsentNodeLeavesTheModuleOff) {
  Manager::UseConfig(std::nullopt);
  EXPECT_EQ(Manager::bettingConfig(), nullptr);
  EXPECT_FALSE(Manager::isLevellingEnabled());
  // Off, a level is stored as the server gives it.
  LevellingManager::SetLevel(7);
  EXPECT_EQ(LevellingManager::level(), 7);
}

TEST_F(BettingLevellingTest, TheFirstBetIsFreeAndEveryBetMakesThePotOfBothAfterTax) {
  ASSERT_NE(Manager::bettingConfig(), nullptr);
  EXPECT_EQ(Manager::GetStakeLevelWithID("low")->levelSprite, "Stakes/l");
  EXPECT_EQ(Manager::bettingConfig()->leagues[1].reward, 1000);
  EXPECT_FLOAT_EQ(Boosts::experienceBoost(), 1);

  EXPECT_TRUE(CoinsManager::IsBetFree());
  CoinsManager::BetMoney(100, 0.1f);
  EXPECT_FALSE(CoinsManager::IsBetFree());
  EXPECT_EQ(CoinsManager::stakedMoney, 180);
  CoinsManager::BetMoney(100, 0.1f);
  EXPECT_EQ(CoinsManager::stakedMoney, 180);

  std::vector<int32_t> won, returned;
  Manager::CoinsWon += [&](int32_t coins) { won.push_back(coins); };
  Manager::CoinsReturnedByBetSafetyBoost += [&](int32_t coins) { returned.push_back(coins); };
  const int64_t winningsBefore = OPLUX::Statistics::GetStats()->totalWinnings();
  Boosts::SetCurrencyBoost(1.5f);
  CoinsManager::WinBetMoney("P-2");
  EXPECT_EQ(won, std::vector<int32_t>{270});
  EXPECT_EQ(CoinsManager::stakedMoney, 0);
  EXPECT_EQ(OPLUX::Statistics::GetStats()->totalWinnings(), winningsBefore + 270);

  CoinsManager::stakedMoney = 180;
  Boosts::SetBetSafetyBoost(0.5f);
  CoinsManager::LoseBetMoney();
  EXPECT_EQ(returned, std::vector<int32_t>{45});
  Boosts::SetBetSafetyBoost(3);
  EXPECT_FLOAT_EQ(Boosts::betSafetyBoost(), 1);
  Boosts::SetCurrencyBoost(-2);
  EXPECT_FLOAT_EQ(Boosts::currencyBoost(), 0);
}

TEST_F(BettingLevellingTest, StakeUpdatesSkipWhatDoesNotReadAndPrestigeStakesNeedAPrestige) {
  Manager::UpdateStakes("low,50;high,abc;mid;none,7;high,0");
  EXPECT_EQ(Manager::GetStakeLevelWithID("low")->stakeAmount, 50);
  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->stakeAmount, 500);
  EXPECT_EQ(Manager::GetStakeLevelWithID("mid")->stakeAmount, 200);
  EXPECT_EQ(Manager::GetStakeLevelWithName("Low")->levelId, "low");

  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->currentStakeAmount(), 500);
  Manager::SetCurrentPrestige("gold");
  EXPECT_EQ(Manager::GetStakeLevelWithID("high")->currentStakeAmount(), 900);
  Manager::InitNewGameManually("nope", false);
  EXPECT_FALSE(Manager::currentLevel);
}

TEST_F(BettingLevellingTest, AGainOverTwoLevelsRaisesEachAndSendsOnePlayerUpdate) {
  // A client to hear the update; it is not started, so nothing else queues.
  OPLUX::Client* client = Engine::GameObject::Create("OPLUX")->AddComponent<OPLUX::Client>();
  std::vector<int32_t> reached;
  LevellingManager::leveledUp += [&](int32_t level) { reached.push_back(level); };
  LevellingManager::AddExperience(350);
  EXPECT_EQ(reached, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(LevellingManager::level(), 2);
  EXPECT_EQ(LevellingManager::nextLevelExperienceRequired(), 1);
  EXPECT_FLOAT_EQ(LevellingManager::currentLevelProgress(), 0);
  EXPECT_EQ(client->requestQueue.Count(), 1);
  // Each level reached waits for its rewards once.
  EXPECT_EQ(LevelUpManager::GetAllCollectedLevelUps(), (std::vector<int32_t>{1, 2}));
  LevelUpManager::AddCollectedLevelUp(2);
  LevelUpManager::RemoveCollectedLevelUp(1);
  EXPECT_EQ(LevelUpManager::GetCollectedLevelUp(), 2);

  // Within the table while levelling is on, the experience lifted to the start.
  LevellingManager::SetExperience(0);
  LevellingManager::SetLevel(7);
  EXPECT_EQ(LevellingManager::level(), 2);
  EXPECT_EQ(LevellingManager::experience(), 300);
  client->requestQueue.CancelAll();
}

TEST_F(BettingLevellingTest, AMatchGainsItsBaseTimesResultPrestigeAndBoost) {
  Manager::SetCurrentPrestige("gold");
  Boosts::SetExperienceBoost(1.5f);
  const OPLUX::Betting::StakeLevel* low = Manager::GetStakeLevelWithID("low");
  struct Case {
    EloWinner winner;
    int32_t gain;
  };
  for (const Case c : {Case{EloWinner::Player, 150}, Case{EloWinner::Opponent, 30}, Case{EloWinner::Draw, 60}}) {
    std::vector<int32_t> gained;
    LevellingManager::experienceGained += [&](int32_t gain) { gained.push_back(gain); };
    LevellingManager::AddExperience(low, c.winner);
    EXPECT_EQ(gained, std::vector<int32_t>{c.gain});
    LevellingManager::experienceGained.Clear();
  }
  // Without prestige and boost.
  EXPECT_EQ(LevellingManager::GetExperienceForLevel("low", EloWinner::Player), 50);
  EXPECT_EQ(LevellingManager::GetExperienceForLevel("none", EloWinner::Player), -1);
  // No match in progress, or a lock: nothing.
  LevellingManager::AddExperience(nullptr, EloWinner::Player);
  LevellingManager::LockLevelling(false);
  const int32_t before = LevellingManager::experience();
  LevellingManager::AddExperience(low, EloWinner::Player);
  EXPECT_EQ(LevellingManager::experience(), before);
}

TEST_F(BettingLevellingTest, AnOlderThirtyTwoBitLevelReadsAndIsKeptAsSixtyFourBit) {
  Data().SetPropertyValue<int32_t>(LevellingManager::LevelKey, 4, Container());
  EXPECT_EQ(LevellingManager::level(), 4);
  EXPECT_EQ(Data().GetPropertyValueType(LevellingManager::LevelKey), &Orvandel::TypeRegistry::Of<int64_t>());
  EXPECT_EQ(LevellingManager::level(), 4);
}

}  // namespace
