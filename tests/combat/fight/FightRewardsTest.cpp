// The rewards of a fight, paid through the real wallet and the balance
// formulas: a new best story level, a replay, the quick matches online and
// offline, the world and raid bosses, the skills tutorial and the save.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/fight/GameManager.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "game/FightServices.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/state/SetUpStateFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/StandInRecorders.h"

namespace {

using namespace Quenthal;
using GMCalculator::LevelRewards;

constexpr int32_t kLevel = 12;

// The game state after its set-up, the balance, the chests, the tutorial and
// analytics, and a fight manager whose scene never starts (the rewards need
// no running fight).
class FightRewards : public Testing::SetUpStateFixture {
 protected:
  void SetUp() override {
    Testing::SetUpStateFixture::SetUp();
    analytics.emplace();
    RegisterFightAutoBattleServices();
    rewards = LevelRewards::Instance();
    if (!rewards) rewards = Engine::GameObject::Create("LevelRewards")->AddComponent<LevelRewards>();
    // The built-in quick-fight row pays no gold; the balance document's does.
    rewards->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold = 0.5f;
    chests = Engine::GameObject::Create("Chests")->AddComponent<Testing::RecordingChestManager>();
    tutorial = TutorialManager::Instance();
    if (!tutorial) tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    if (!ExponeaManager::Instance()) Engine::GameObject::Create("Exponea")->AddComponent<ExponeaManager>();
    Engine::GameObject* object = Engine::GameObject::Create("GameManager");
    object->SetActive(false);
    fight = object->AddComponent<GameManager>();
  }

  void TearDown() override {
    analytics.reset();
    Testing::SetUpStateFixture::TearDown();
  }

  // The story stands at level: the chosen level is the last passed one.
  void AtLevel(int32_t level) {
    shared->SetCurrentArenaLevel(level);
    StoryManager::SetLastPassedLevelMain(level);
    FinishSaves();
    data->saveRequests.clear();
  }

  struct Wallet {
    float gold;
    int32_t diamonds;
    int32_t skillPoints;
  };
  Wallet Now() const { return {shared->Gold(), shared->Diamonds(), SharedManager::skillPoints()}; }

  // The rewards reported to analytics, as "type source amount".
  // The wallet's reward reports; a crafting resource a win may drop by
  // chance reports too, and is left out.
  std::vector<std::string> Reported() const {
    std::vector<std::string> seen;
    for (const auto* event : analytics->Named("reward")) {
      if (Field(*event, "type") == "resources") continue;
      seen.push_back(Field(*event, "type") + " " + Field(*event, "source") + " " + Field(*event, "amount"));
    }
    return seen;
  }
  static std::string Field(const Testing::AnalyticsRecorder::Event& event, std::string_view key) {
    const auto* value = event.own.Find(key);
    if (!value) return "-";
    return value->Text() ? *value->Text() : value->ToJson();
  }

  // Made once the test host runs.
  std::optional<Testing::AnalyticsRecorder> analytics;
  LevelRewards* rewards = nullptr;
  Testing::RecordingChestManager* chests = nullptr;
  TutorialManager* tutorial = nullptr;
  GameManager* fight = nullptr;
};

TEST_F(FightRewards, ANewBestStoryLevelPaysDiamondsThenGoldThenSkillPointsAndEveryWinFillsTheChest) {
  struct Case {
    const char* name;
    bool newBest;
    const char* diamondsSwitch;
    bool paysDiamonds;
  };
  const Case cases[] = {
      {"new best, diamonds on", true, "true", true},
      {"new best, diamonds off", true, "", false},
      {"replay", false, "true", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtLevel(kLevel);
    pm.remote["_GAME_DIAMONDS_ON_ARENA_LEVELS"] = c.diamondsSwitch;
    shared->SetjustWinBestArena(c.newBest);
    chests->arenaWins.clear();
    analytics->Clear();
    const int32_t gold = rewards->GetGold(kLevel, EnumGameplayMode::ArenaBattle, true, false, false, false);
    const int32_t diamonds = rewards->GetDiamonds(kLevel, EnumGameplayMode::ArenaBattle, true);
    const int32_t points = rewards->GetSkillPoints(kLevel, EnumGameplayMode::ArenaBattle, true);
    if (c.newBest) {
      ASSERT_GT(gold, 0);
      ASSERT_GT(points, 0);
      if (c.paysDiamonds) {
        ASSERT_GT(diamonds, 0);
      }
    }
    const Wallet before = Now();

    fight->GiveRewards(EnumGameplayMode::ArenaBattle);

    const int32_t paidGold = c.newBest ? gold : 0;
    const int32_t paidDiamonds = c.paysDiamonds ? diamonds : 0;
    const int32_t paidPoints = c.newBest ? points : 0;
    const Wallet after = Now();
    EXPECT_FLOAT_EQ(after.gold, before.gold + paidGold);
    EXPECT_EQ(after.diamonds, before.diamonds + paidDiamonds);
    EXPECT_EQ(after.skillPoints, before.skillPoints + paidPoints);
    EXPECT_EQ(fight->lastRewards.gold, paidGold);
    EXPECT_EQ(fight->lastRewards.diamonds, paidDiamonds);
    EXPECT_EQ(fight->lastRewards.skillPoints, paidPoints);
    std::vector<std::string> expected;
    if (paidDiamonds) expected.push_back("gems Match_Win " + std::to_string(paidDiamonds));
    if (paidGold) expected.push_back("Gold Match_Win " + std::to_string(paidGold));
    EXPECT_EQ(Reported(), expected) << "diamonds first, then gold, from the match's win";
    EXPECT_EQ(chests->arenaWins, std::vector<bool>{c.newBest}) << "a replay fills the chest as a replay";
    EXPECT_EQ(fight->lastRewards.chestTokens, chests->tokensPerWin);
  }
}

TEST_F(FightRewards, AnOfflineQuickMatchRaisesTheTalliesAndLeavesTheWallet) {
  struct Case {
    const char* name;
    bool offline;
  };
  const Case cases[] = {{"online", false}, {"offline", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtLevel(kLevel);
    auto& save = VARNSaveLoadManager::Instance();
    save.SetInt("offline_mode_gold", 40);
    save.SetInt("offline_mode_games_played", 2);
    const int32_t gold = rewards->GetGold(kLevel, EnumGameplayMode::Quickfight, true, false, true, false);
    ASSERT_GT(gold, 0);
    const Wallet before = Now();
    SharedManager::IsOfflineGameMode = c.offline;

    fight->GiveRewards(EnumGameplayMode::Quickfight);
    SharedManager::IsOfflineGameMode = false;

    EXPECT_FLOAT_EQ(Now().gold, before.gold + (c.offline ? 0 : gold));
    EXPECT_EQ(save.GetInt("offline_mode_gold", 0), 40 + (c.offline ? gold : 0));
    EXPECT_EQ(save.GetInt("offline_mode_games_played", 0), c.offline ? 3 : 2);
    EXPECT_EQ(fight->lastRewards.gold, gold);
    EXPECT_TRUE(chests->arenaWins.empty()) << "only a story win fills the chest";
  }
}

TEST_F(FightRewards, TheWorldBossPaysItsModifierOfAQuickFightsGoldTruncatedAndTheRaidBossNoGold) {
  struct Case {
    const char* name;
    GameType type;
    const char* modifier;
    float factor;
  };
  const Case cases[] = {
      {"world boss, five quick fights", GameType::WorldBoss, "", 5.0f},
      {"world boss, a third", GameType::WorldBoss, "0.333", 0.333f},
      {"raid boss", GameType::RaidBoss, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtLevel(kLevel);
    pm.remote["_GAME_GOLD_MODIFIER_WORLDBOSS"] = c.modifier;
    const int32_t quickFight = rewards->GetGold(kLevel, EnumGameplayMode::Quickfight, true, false, false, false);
    ASSERT_GT(quickFight, 0);
    const int32_t expected = static_cast<int32_t>(static_cast<float>(quickFight) * c.factor);
    const Wallet before = Now();
    // The result step pays the bosses won or lost.
    fight->isWon = false;

    fight->GiveRewards(c.type);

    EXPECT_EQ(fight->lastRewards.gold, expected);
    EXPECT_FLOAT_EQ(Now().gold, before.gold + expected);
    EXPECT_EQ(Now().diamonds, before.diamonds);
  }
}

TEST_F(FightRewards, EveryPaymentMovesTheLockedSkillsTutorialOnAndEndsWithOneSave) {
  struct Case {
    const char* name;
    EnumTutorialSkillsStep before, after;
  };
  const Case cases[] = {
      {"locked", EnumTutorialSkillsStep::Locked, EnumTutorialSkillsStep::EnterToSkills},
      {"already further", EnumTutorialSkillsStep::UpgradeSkill, EnumTutorialSkillsStep::UpgradeSkill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtLevel(kLevel);
    tutorial->currentTutorialSkillsStep = c.before;
    // A replay touches no wallet balance: the save is the rewards' own.
    shared->SetjustWinBestArena(false);
    fight->GiveRewards(EnumGameplayMode::ArenaBattle);
    EXPECT_EQ(tutorial->currentTutorialSkillsStep, c.after);
    EXPECT_EQ(data->saveRequests.size(), 1u);
  }

  // A new best writes the wallet's keys with saves of their own; the last
  // save follows them.
  AtLevel(kLevel);
  shared->SetjustWinBestArena(true);
  fight->GiveRewards(EnumGameplayMode::ArenaBattle);
  ASSERT_EQ(data->saveRequests.size(), 1u);
  data->Complete(true);
  EXPECT_EQ(data->saveRequests.size(), 2u) << "the later requests come as one more save";
}

}  // namespace
