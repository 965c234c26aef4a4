/*
 * Pins how LevelRewards turns an upgrade cost into gold, diamonds, skill points and fame for each
 * gameplay mode. A test picks the cost at level 1, adjusts the mode's row, the arena progress or a
 * remote parameter, then asks for the reward and compares whole numbers. The expected values fix
 * the order of the steps as well as their size: cost times row factor, cap, mode modifiers,
 * rounding down, then clan and other bonuses. Rows, costs, story progress and fight powers are
 * shared state reached through singletons and statics, so the order of set-up calls inside a test
 * matters.
 */
#include "balance/calculator/LevelRewards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <tuple>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/fight/GameManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::GMCalculator {
namespace {

using Mode = EnumGameplayMode;

// Rewards over a started core (the arena, clan and story values live in the
// cloud save) with a central state, and a Common cost curve the test sets:
// cost(L) = ceiling(m * (L + 1)).
class Rewards : public Testing::CloudSaveFixture {
 protected:
  // The core has to run before anything below reads or writes saved values. The fixture ends at
  // reward level 1, the level for which the cost helpers are written, so a test that never touches
  // the level gets exactly the cost it asked for.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    rewards = LevelRewards::Instance();
    costs = UpgradeCosts::Instance();
    // Dividers of 1 leave the base cost undivided for every tier, so the expected gold and
    // diamonds follow from the cost curve alone.
    for (auto& [tier, dividers] : costs->baseItemsUpgradeCostDividers) dividers.gold = dividers.diamonds = 1.0f;
    Quenthal::Testing::SetRewardLevel(1);
  }

  // The gold (diamond) cost of level 1.
  void GoldCostAtLevel1(int cost) { costs->baseItemsCost[EnumItemRarity::Common].gold = {cost / 2.0f, 1.0f}; }
  // Level 1 multiplies the first number by 2, hence the half: a cost of 7 is stored as 3.5 and
  // read back as 7. Dividing by the integer 2 would store 3 and give 6.
  void DiamondCostAtLevel1(int cost) { costs->baseItemsCost[EnumItemRarity::Common].diamonds = {cost / 2.0f, 1.0f}; }
  // Returns a reference into the shared table, so a test changes a factor in place. Indexing adds
  // a row for a mode that has none, which would upset a check on the table's size.
  ValuesLevelRewards& Row(Mode mode) { return rewards->levelRewardsForGameplayMode[mode]; }
  // The newest passed arena and the one being fought.
  void Arena(int passed, int fought) {
    StoryManager::SetLastPassedLevelMain(passed);
    state->SetCurrentArenaLevel(fought);
  }
  // The flags come in another order than in GetGold: forChest is last here but directly follows
  // onResult there. Keep the two lists apart when adding a parameter.
  int QuickGold(bool realQuickMatch = false, bool isOldPvP = false, bool forChest = false) {
    return rewards->GetGold(1, Mode::Quickfight, true, forChest, realQuickMatch, isOldPvP);
  }
  int ArenaGold(bool onResult = true) { return rewards->GetGold(1, Mode::ArenaBattle, onResult, false, false, false); }

  // Overrides are written as text, the way remote parameters arrive; a key that is not set leaves
  // the calculator on its default.
  Testing::RemoteParametersFake remote;
  SharedManager* state = nullptr;
  LevelRewards* rewards = nullptr;
  UpgradeCosts* costs = nullptr;
};

TEST_F(Rewards, ShippedRowsPinnedAndModesWithoutARowReadZeros) {
  const ValuesLevelRewards arena = rewards->GetLevelRewardsForGameplayMode(Mode::ArenaBattle);
  // The floats are compared exactly, so any change to a shipped factor shows up here. The quick
  // fight's gold factor is 0, which is why later tests set it to 1 before they expect gold.
  EXPECT_EQ(std::tie(arena.diamonds, arena.gold, arena.parts, arena.skillPoints, arena.famePoints, arena.bigChestChance),
            std::make_tuple(0.5f, 1.0f, 0.0f, 1.0f, 200.0f, 100.0f));
  const ValuesLevelRewards quick = rewards->GetLevelRewardsForGameplayMode(Mode::Quickfight);
  EXPECT_EQ(std::tie(quick.diamonds, quick.gold, quick.parts, quick.skillPoints, quick.famePoints, quick.bigChestChance),
            std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 10.0f));
  EXPECT_EQ(rewards->levelRewardsForGameplayMode.size(), 2u);

  EXPECT_EQ(rewards->GetFame(1, Mode::ArenaBattle), 200);
  EXPECT_EQ(rewards->GetFame(1, Mode::Quickfight), 10);
  EXPECT_EQ(rewards->GetSkillPointsForReset(500), 1);
  for (Mode mode : {Mode::WorldBoss, Mode::RealTimePvP, Mode::SurvivalTower})
    EXPECT_EQ(rewards->GetFame(1, mode), 0) << static_cast<int>(mode);
  // Gives the world boss a real price, so the zeros that follow come from its missing row and not
  // from a cost of nothing.
  GoldCostAtLevel1(200);
  EXPECT_EQ(rewards->GetGold(1, Mode::WorldBoss, true, true, false, false), 0);
  EXPECT_EQ(rewards->GetDiamonds(1, Mode::WorldBoss, true), 0);
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::WorldBoss, true), 0);
  // Reading a missing mode with the map's index operator would insert an empty row; the unchanged
  // size proves that the lookups don't.
  EXPECT_EQ(rewards->levelRewardsForGameplayMode.size(), 2u) << "a lookup added a row";
}

// Before the fight the arena that pays is passed + 1; after a win the passed level has already
// moved up, so it is passed itself. Fame stands apart: it is 200 in all the cases, replays
// included.
TEST_F(Rewards, ArenaPaysOnlyForTheNewestArena) {
  remote.remote["_GAME_DIAMONDS_ON_ARENA_LEVELS"] = "true";
  GoldCostAtLevel1(200);
  struct Case {
    int passed, fought;
    bool onResult, pays;
  };
  // The extreme values guard the passed + 1 comparison: INT32_MAX + 1 would overflow, and
  // INT32_MIN with INT32_MIN + 1 would look like a genuine next arena. With INT32_MIN read as
  // level 0, arena 1 is the next one and pays.
  const Case cases[] = {
      // Levels 0 and 1, so that the arena is priced at the reward level 1.
      {1, 0, false, false}, {1, 0, true, false},  // a replay
      {0, 1, false, true},                        // preview of the next arena
      {1, 1, true, true},                         // the same arena after the win
      {1, 1, false, false}, {0, 1, true, false},
      // A wild saved level reads as the nearer end of the story's levels.
      {INT32_MAX, INT32_MAX, false, false}, {INT32_MIN, INT32_MIN + 1, false, false}, {INT32_MIN, 1, false, true},
  };
  for (const Case& c : cases) {
    Arena(c.passed, c.fought);
    const bool onResult = c.onResult;
    EXPECT_EQ(ArenaGold(onResult), c.pays ? 200 : 0) << c.passed << " " << c.fought << " " << onResult;
    EXPECT_EQ(rewards->GetDiamonds(1, Mode::ArenaBattle, onResult), c.pays ? 5 : 0);
    EXPECT_EQ(rewards->GetSkillPoints(1, Mode::ArenaBattle, onResult), c.pays ? 1 : 0);
    EXPECT_EQ(rewards->GetFame(1, Mode::ArenaBattle), 200);
  }
}

// Rounding always goes down: 99 becomes 6 * 15 = 90 and 149 becomes 2 * 50 = 100. Below 15 nothing
// is left, as a quick fight has no minimum here. The bots modifier is set to 1 because its default
// of 2.25 would change the raw amount before the rounding.
TEST_F(Rewards, GoldStepsDownBy15Below100AndBy50FromThere) {
  Row(Mode::Quickfight).gold = 1;
  remote.remote["_GAME_GOLD_MODIFIER_BOTS"] = "1";
  const std::pair<int, int> cases[] = {{99, 90}, {100, 100}, {149, 100}, {14, 0}, {15, 15}, {750, 750}};
  for (auto [raw, gold] : cases) {
    GoldCostAtLevel1(raw);
    EXPECT_EQ(QuickGold(), gold) << raw;
  }
}

// An arena, unlike a quick fight, lifts 14 to the minimum of 15. At the top 1234 is cut to 1000,
// and 320 in between steps down to 300.
TEST_F(Rewards, ArenaGoldIsClampedThenHardcoreLevelsPayTheirOwn) {
  const std::pair<int, int> cases[] = {{14, 15}, {1234, 1000}, {320, 300}};
  Arena(1, 1);
  for (auto [raw, gold] : cases) {
    GoldCostAtLevel1(raw);
    EXPECT_EQ(ArenaGold(), gold) << raw;
  }
  // The reward level prices the fight, the arena fought decides hardcore.
  GoldCostAtLevel1(320);
  // The curve now gives 160 * 901 = 144160, far over the cap, yet the arena fought is still 1, so
  // the hardcore amount stays out.
  Quenthal::Testing::SetRewardLevel(900);
  EXPECT_EQ(ArenaGold(), 1000) << "priced at level 900, clamped";
  Quenthal::Testing::SetRewardLevel(1);
  Arena(899, 899);
  // At reward level 1 this cost paid 300, so the 1000 shows that the passed arena raises the price
  // too. Arena 899 is the last one before hardcore gold.
  EXPECT_EQ(ArenaGold(), 1000);
  Arena(900, 900);
  EXPECT_EQ(ArenaGold(), 10000);
  remote.remote["_GAME_GOLD_ON_HARDCORE"] = "12345";
  // 12345 is no multiple of 50 and lies above the cap: the hardcore amount replaces the computed
  // gold and is neither clamped nor stepped.
  EXPECT_EQ(ArenaGold(), 12345);
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "1000";
  // With the threshold moved to 1000, arena 900 is an ordinary one again and falls back to the
  // clamped price.
  EXPECT_EQ(ArenaGold(), 1000);
}

TEST_F(Rewards, QuickFightRealTimeAndTowerGold) {
  Row(Mode::Quickfight).gold = 1;
  GoldCostAtLevel1(200);
  EXPECT_EQ(QuickGold(), 450);                                             // 200 * 2.25
  EXPECT_EQ(QuickGold(true), 900);                                         // then * 2
  EXPECT_EQ(rewards->GetGold(1, Mode::SurvivalTower, true, false, false, false), 900);  // * 2.25 * 2

  // Old-style fights: 0.75 once the allowance is used up, 3 while any is left.
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // A limit of -1 counts as used up and 0 as still having a fight left, so the boundary lies below
  // zero. With 0 the real quick match pays 900 * 3 = 2700.
  save.SetIntFromCore("PvPGamesLimit", -1);
  EXPECT_EQ(QuickGold(true, true), 650);  // 675 stepped down
  EXPECT_EQ(QuickGold(false, true), 300);  // 337
  save.SetIntFromCore("PvPGamesLimit", 0);
  EXPECT_EQ(QuickGold(true, true), 2700);

  // The cap comes before the modifiers: 750 * 2.25 * 2 = 3374.
  GoldCostAtLevel1(1000);
  EXPECT_EQ(QuickGold(true), 3350);

  GoldCostAtLevel1(200);
  const std::tuple<float, float, int> realTime[] = {
      // player power, enemy power, gold
      {100, 100, 1600},  // 200 + 200, * 2 * 2
      {100, 200, 1750},  // 200 + 240 = 440 -> 1760
      {100, 50, 1400},   // 200 + 160 = 360 -> 1440
      {0, 50, 1600},     // no power to compare: even
      {-5, 50, 1600},
  };
  for (auto [player, enemy, gold] : realTime) {
    GameManager::realTimePvPPlayerPower = player;
    GameManager::realTimePvPEnemyPower = enemy;
    EXPECT_EQ(rewards->GetGold(1, Mode::RealTimePvP, true, false, true, false), gold) << player << " " << enemy;
  }
  // Real time is capped before its modifiers, and at least 15.
  GoldCostAtLevel1(1000);
  // The powers of the last loop case, -5 and 50, still stand and count as even. Without the real
  // quick match only one doubling remains: 1500 * 2 = 3000, and below, the minimum 15 * 2 = 30.
  EXPECT_EQ(rewards->GetGold(1, Mode::RealTimePvP, true, false, false, false), 3000);
  Row(Mode::Quickfight).gold = 0;
  EXPECT_EQ(rewards->GetGold(1, Mode::RealTimePvP, true, false, false, false), 30);
}

TEST_F(Rewards, ClanFactorAlwaysAndTheOtherBonusesUnlessForAChest) {
  Row(Mode::Quickfight).gold = 1;
  GoldCostAtLevel1(200);
  state->SetClan_IncreaseGoldGained(2);
  VipManager::Instance()->bonuses[BonusType::AdditionalGoldPercentage] = 10;
  StoryManager::SetStoryLevel(5);  // 5 * 2 percent
  // A chest takes only the clan factor: 900 * 2 = 1800. The 2178 of the next check is no multiple
  // of 50, so these bonuses are applied after the rounding and are not stepped again.
  EXPECT_EQ(QuickGold(true, false, true), 1800);
  EXPECT_EQ(QuickGold(true), 2178);  // 1.1 * 1800 * 1.1
  // Real time has no chest form: 1600 * 2 * 1.1 * 1.1.
  EXPECT_EQ(rewards->GetGold(1, Mode::RealTimePvP, true, true, true, false), 3872);

  Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>()->subscriptionGoldDropBonus = 0.25f;
  // The subscription's 0.25 is added to one of the two 10 percent bonuses, and the other
  // multiplies the result: 1.35 * 1800 * 1.1. Multiplying all three would give 2722 instead.
  EXPECT_EQ(QuickGold(true), 2673);  // (1 + 0.25 + 0.1) * 1800 * 1.1
  EXPECT_EQ(QuickGold(true, false, true), 1800);
}

// A clan factor the save should never hold (below 1, above the upgrade's
// 2, NaN or infinite) pays the plain gold, in every mode it multiplies.
TEST_F(Rewards, ADamagedClanFactorPaysThePlainGold) {
  Row(Mode::Quickfight).gold = 1;
  GoldCostAtLevel1(200);
  Arena(1, 1);
  auto& save = VARNSaveLoadManager::Instance();
  const auto paid = [&] {
    return std::array{QuickGold(), ArenaGold(), rewards->GetGold(1, Mode::RealTimePvP, true, false, false, false)};
  };
  state->SetClan_IncreaseGoldGained(1);
  const auto plain = paid();
  ASSERT_GT(plain[0], 0);
  ASSERT_GT(plain[1], 0);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (float factor : {-1.0f, 0.0f, 0.5f, 2.5f, 1e6f, 3.4e38f, -3.4e38f, kInf, -kInf,
                       std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(factor);
    // Writes the raw save key, so that the bad value is tested as the calculator reads it back and
    // not as the state's own setter would store it.
    save.SetFloatFromCore("clan_IncreaseGoldGained", factor);
    EXPECT_EQ(paid(), plain);
  }
  state->SetClan_IncreaseGoldGained(1.5f);
  const auto bonus = paid();
  // The quick fight's 450 becomes 675, which is not stepped to 650: the clan factor comes after
  // the rounding. This also shows that the guard lets a valid factor between 1 and 2 through.
  EXPECT_EQ(bonus[0], static_cast<int>(1.5f * plain[0]));
  EXPECT_EQ(bonus[1], static_cast<int>(1.5f * plain[1]));
}

TEST_F(Rewards, OfflineGoldIsHeldBetween15AndTheArenaCapExceptInRealTime) {
  Arena(900, 900);
  SharedManager::IsOfflineGameMode = true;
  GoldCostAtLevel1(200);
  EXPECT_EQ(QuickGold(), 15);  // a gold factor of 0
  Row(Mode::Quickfight).gold = 1;
  GoldCostAtLevel1(1000);
  // Online this fight pays 3350, as the modifiers come after the first cap; offline the finished
  // amount is cut once more.
  EXPECT_EQ(QuickGold(true), 1000);
  EXPECT_EQ(ArenaGold(), 1000) << "hardcore gold is cut too";
  GoldCostAtLevel1(200);
  EXPECT_EQ(rewards->GetGold(1, Mode::RealTimePvP, true, false, true, false), 1600);
}

// Both modes share the cap and the step, but only the arena has a minimum of 5: a raw 3 gives 5
// there and 0 in a quick fight. Real time has no row of its own and pays none.
TEST_F(Rewards, DiamondsAreCappedAt30AndSteppedBy5) {
  Row(Mode::ArenaBattle).diamonds = 1;
  Row(Mode::Quickfight).diamonds = 1;
  Arena(1, 1);
  DiamondCostAtLevel1(7);
  EXPECT_EQ(rewards->GetDiamonds(1, Mode::ArenaBattle, true), 0) << "arena diamonds are off by default";
  remote.remote["_GAME_DIAMONDS_ON_ARENA_LEVELS"] = "true";
  const std::tuple<int, int, int> cases[] = {
      // raw, arena, quick fight
      {31, 30, 30}, {7, 5, 5}, {3, 5, 0}, {29, 25, 25},
  };
  for (auto [raw, arena, quick] : cases) {
    DiamondCostAtLevel1(raw);
    EXPECT_EQ(rewards->GetDiamonds(1, Mode::ArenaBattle, true), arena) << raw;
    EXPECT_EQ(rewards->GetDiamonds(1, Mode::Quickfight, true), quick) << raw;
    EXPECT_EQ(rewards->GetDiamonds(1, Mode::RealTimePvP, true), 0);
  }
}

TEST_F(Rewards, SkillPointsAndTheirHardcoreAmountByRewardLevel) {
  Row(Mode::Quickfight).skillPoints = 2.5f;
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::Quickfight, true), 2);
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::RealTimePvP, true), 0);
  Arena(10, 10);
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::ArenaBattle, true), 1);
  // The arena fought stays 10, yet the hardcore amount is paid: skill points look at the reward
  // level, where hardcore gold looks at the arena.
  Quenthal::Testing::SetRewardLevel(900);
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::ArenaBattle, true), 30);
  remote.remote["_GAME_SKILL_POINTS_IN_HARDCORE"] = "7";
  EXPECT_EQ(rewards->GetSkillPoints(1, Mode::ArenaBattle, true), 7);
}

TEST_F(Rewards, ModifierOfTheRewardLevel) {
  // Each pair of neighbours holds the last level of one band and the first of the next, so a
  // comparison off by one fails at 60, 120, 900 or 1400.
  const std::pair<int, float> cases[] = {
      {1, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 4}, {899, 4}, {900, 4.1f}, {1399, 4.1f}, {1400, 4.2f},
  };
  for (auto [level, modifier] : cases) {
    Quenthal::Testing::SetRewardLevel(level);
    EXPECT_FLOAT_EQ(rewards->GetModifierFromLevel(), modifier) << level;
  }
  remote.remote["_GAME_SPECIAL_OFFER_GOLD_MODIFIER_STEP"] = "0";
  // The loop has left the reward level at 1400, where the default step gives 4.2. A step of 0 must
  // neither fail nor add anything beyond 4.1.
  EXPECT_FLOAT_EQ(rewards->GetModifierFromLevel(), 4.1f);
}

TEST_F(Rewards, SpecialOfferGoldScalesByTheQuickFightGoldSinceLevel1) {
  // Without a level-1 amount the offer keeps its gold.
  EXPECT_EQ(rewards->SpecialOfferGold(100), 100);
  remote.remote["_GAME_SPECIAL_OFFER_GOLD_MODIFICATOR"] = "1.5";
  EXPECT_EQ(rewards->SpecialOfferGold(100), 150);

  Row(Mode::Quickfight).gold = 1;
  remote.remote["_GAME_GOLD_MODIFIER_BOTS"] = "1";
  costs->baseItemsCost[EnumItemRarity::Common].gold = {15, 1};  // 30 at level 1, 150 at level 9
  Quenthal::Testing::SetRewardLevel(9);
  EXPECT_EQ(rewards->SpecialOfferGold(40), 300);  // 150 / 30 * 1.5 * 40
}

}  // namespace
}  // namespace Quenthal::GMCalculator
