// The event hero's perks: their values and texts, what they do to a
// fighter, the opponents' perks and counts by step, the week's orders, and
// buying a level on the perk row.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "combat/fighters/CharacterBase.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Event_PerkController.h"
#include "state/events/Event_Manager.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

using Stats = Event_CharacterStats;
using Perk = EnumPerkType;

// Perks are worked out from two static places, the perk settings and the bought levels, both in
// Event_Manager. Tests write these, let Event_CharacterStats apply perks to bare fighters and read
// the outcome from the fighters' FORCED fields, or ask for the texts of the perk row. The reset
// around each test matters, since a changed setting would otherwise reach the next one. The buying
// test uses the cloud save fixture instead, because a purchase is also saved.
class EventPerks : public ::testing::Test {
 protected:
  void SetUp() override { ::Engine::RunWideState::Reset(); }
  void TearDown() override { ::Engine::RunWideState::Reset(); }

  // By default a level is worth 0 and a perk has one level, so applied perks would leave no
  // numbers to check. Costs stay as they are.
  static void SetAllPerks(int32_t maxLevel, float valuePerLevel) {
    for (EventPerk& perk : Event_Manager::settings.upgrades.perks) {
      perk.maxLevel = maxLevel;
      perk.valuePerLevel = valuePerLevel;
    }
  }
  CharacterBase* Fighter() { return ::Engine::GameObject::Create("Fighter")->AddComponent<CharacterBase>(); }

  ::Engine::TestHost host;
};

TEST_F(EventPerks, WithTheDefaultsEveryPerkCostsOneHasOneLevelAndShowsPlusZero) {
  for (int32_t i = 0; i < static_cast<int32_t>(Perk::Count); ++i) {
    const auto type = static_cast<Perk>(i);
    SCOPED_TRACE(std::string(EnumName(type)));
    EXPECT_EQ(Stats::GetPerkCost(type), 1);
    EXPECT_EQ(Stats::PerkMaxLevel(type), 1);
    EXPECT_FALSE(Stats::IsMaxLevelReached(type));
    // The value is 0 because a level is worth 0 until the settings say otherwise.
    EXPECT_EQ(Stats::GetCurrentValue(type, 1), 0.0f);
    // The search is pinned to position 0, so this asks whether the text begins with "+0" and lets
    // the suffix vary by perk. Rage is left out.
    if (type != Perk::Rage) EXPECT_EQ(Event_PerkController::ValueText(type, 0).rfind("+0", 0), 0u);
  }
  // Outside the perks: cost 1, nothing else, never applied.
  EXPECT_EQ(Stats::GetPerkCost(Perk::RandomEnchantment), 1);
  EXPECT_EQ(Stats::PerkMaxLevel(Perk::Count), 0);
  // Count marks the end of the perks and has no level of its own: the call is ignored, and reading
  // it back gives 0.
  Stats::SetPerkLevel(Perk::Count, 4);
  EXPECT_EQ(Stats::GetPerkCurrentLevel(Perk::Count), 0);
}

TEST_F(EventPerks, AValueShowsItsFactorAndSuffix) {
  Event_Manager::settings.upgrades.Get(Perk::DodgeChance)->valuePerLevel = 0.05f;
  Event_Manager::settings.upgrades.Get(Perk::SkillLevelUp)->valuePerLevel = 0.05f;
  Stats::SetPerkLevel(Perk::DodgeChance, 3);
  Stats::SetPerkLevel(Perk::SkillLevelUp, 3);
  // Three bought levels at 0.05 make 0.15, shown as a percentage.
  EXPECT_EQ(Event_PerkController::ValueText(Perk::DodgeChance, Stats::GetCurrentValue(Perk::DodgeChance, 0)), "+15%");
  // The same 0.15, but skill levels are whole numbers, so the text falls to +0.
  EXPECT_EQ(Event_PerkController::ValueText(Perk::SkillLevelUp, Stats::GetCurrentValue(Perk::SkillLevelUp, 0)), "+0");
  EXPECT_EQ(Event_PerkController::TitleKey(Perk::DodgeChance, 0), "ID_STAT_DODGECHANCE_TITLE");
  EXPECT_EQ(Event_PerkController::TitleKey(Perk::DamagePercentReduction, 0), "ID_STAT_DAMAGEPERCENTREDUCTION_TITLE");
}

TEST_F(EventPerks, PerksRaiseTheFightersForcedStatsAndSkillsStopAtThree) {
  SetAllPerks(5, 2);
  CharacterBase* fighter = Fighter();
  fighter->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::A_Heal, 2}};
  Stats::AddPerk(Perk::SkillLevelUp, *fighter, 1);
  EXPECT_EQ(fighter->SkillsDistributedPoints->at(EnumSkillType::A_Heal), 3) << "2 + 2 stops at 3";
  // The forced field keeps the full 2 of the perk, while the skill's own points are capped.
  EXPECT_EQ(fighter->FORCED_SKILL_LEVEL_UP, 2);
  Stats::AddPerk(Perk::DodgeChance, *fighter, 1);
  EXPECT_TRUE(fighter->IS_FORCED_DODGE);
  EXPECT_FLOAT_EQ(fighter->FORCED_DODGE, 2);
  // 0.75 tells truncating from rounding, which would give 1.
  Event_Manager::settings.upgrades.Get(Perk::Rage)->valuePerLevel = 0.75f;
  Stats::AddPerk(Perk::Rage, *fighter, 1);
  EXPECT_TRUE(fighter->IS_FORCED_RAGE);
  EXPECT_EQ(fighter->FORCED_RAGE, 0) << "a count takes the value truncated";
  // The hero's own perks go at the bought levels; Damage and HP leave the fighter alone.
  CharacterBase* hero = Fighter();
  Stats::SetPerkLevel(Perk::StunChance, 2);
  Stats::SetPerkLevel(Perk::Damage, 3);
  // Applies the perks at the levels bought above: StunChance has 2 levels worth 2 each, hence 4.
  Stats::SetPerks(*hero);
  EXPECT_FLOAT_EQ(hero->FORCED_STUN, 4);
  EXPECT_EQ(hero->FORCED_DODGE, 0) << "no level bought: the flag, no value";
}

TEST_F(EventPerks, OpponentsGetMorePerksTheFurtherTheStepAndTheSameOnEveryAttempt) {
  // With 10 levels worth 1 each, a forced value reads directly as the level given.
  SetAllPerks(10, 1);
  auto node = std::make_shared<Nodes>();
  Event_Manager::fightInfo.mode = Event_Mode::MediumFight;
  Event_Manager::fightInfo.level = 0;
  // The fight shares this object, so changing node->step further down moves the fight to another
  // step without setting it up again.
  Event_Manager::fightInfo.nodes = node;

  node->step = 0;
  CharacterBase* first = Fighter();
  Stats::SetOpponentPerks(*first, 0);
  EXPECT_FALSE(first->IS_FORCED_DODGE || first->IS_FORCED_STUN || first->IS_FORCED_RAGE) << "step 0: chance 0";

  // Step 100: chance 0.3 of each of the 19 perks, each at 30 % of 10 levels.
  node->step = 100;
  int32_t given = 0;
  constexpr int32_t kOpponents = 200;
  for (int32_t id = 0; id < kOpponents; ++id) {
    CharacterBase* opponent = Fighter();
    Stats::SetOpponentPerks(*opponent, id);
    // One perk stands for the rest: counting how many opponents have it measures the chance of a
    // single perk.
    if (opponent->IS_FORCED_DODGE) {
      ++given;
      // 30 % of 10 levels is level 3, worth 1 each.
      EXPECT_FLOAT_EQ(opponent->FORCED_DODGE, 3);
    }
    if (opponent->IS_FORCED_ENCHANTMENT_FIRE) {
      EXPECT_EQ(opponent->FORCED_ENCHANTMENT_FIRE, 3);
    }
  }
  // About 60 of the 200 are expected, and anything from 40 to 80 passes. The draw repeats for the
  // same fight and opponent, so the outcome does not change from run to run.
  EXPECT_NEAR(given / static_cast<double>(kOpponents), 0.3, 0.1);

  CharacterBase* again = Fighter();
  CharacterBase* once = Fighter();
  // Two separate fighters with the same id in the same fight: what they get must come from the
  // fight and the id, not from the fighter object or from earlier draws.
  Stats::SetOpponentPerks(*once, 3);
  Stats::SetOpponentPerks(*again, 3);
  EXPECT_EQ(once->IS_FORCED_DODGE, again->IS_FORCED_DODGE);
  EXPECT_EQ(once->FORCED_STUN, again->FORCED_STUN);
  EXPECT_EQ(once->FORCED_RAGE, again->FORCED_RAGE);

  // The step is still 100, so the mode alone accounts for the missing perks.
  Event_Manager::fightInfo.mode = Event_Mode::DragonFight;
  CharacterBase* dragon = Fighter();
  Stats::SetOpponentPerks(*dragon, 1);
  EXPECT_FALSE(dragon->IS_FORCED_DODGE || dragon->IS_FORCED_STUN) << "the dragon fight gives none";
}

TEST_F(EventPerks, TheWeeksPerkOrdersArePermutationsOfTheWeekAlone) {
  const auto order = Stats::GetRandomPerksQueue(Stats::rotatingPerks, 7);
  std::vector<int32_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int32_t> perks;
  for (Perk p : Stats::rotatingPerks) perks.push_back(static_cast<int32_t>(p));
  std::sort(perks.begin(), perks.end());
  // Both lists are sorted, so equality means that the week's order holds the same perks, with none
  // lost or repeated.
  EXPECT_EQ(sorted, perks);
  EXPECT_EQ(Stats::GetRandomPerksQueue(Stats::rotatingPerks, 7), order);
  EXPECT_NE(Stats::GetRandomPerksQueue(Stats::rotatingPerks, 8), order);
  EXPECT_EQ(Stats::GetRandomPerksQueue(Stats::rotatingEnchantmentPerks, 7).size(), 4u);
}

using EventPerkRow = Testing::CloudSaveFixture;

TEST_F(EventPerkRow, ABuyTakesTwoTapsPaysTheCostAndAddsALevel) {
  StartCore();
  // Cost 4 against a balance of 10: one buy leaves 6. Two levels at most means that the first buy
  // does not finish the perk.
  Event_Manager::settings.upgrades.Get(Perk::StunChance)->cost = 4;
  Event_Manager::settings.upgrades.Get(Perk::StunChance)->maxLevel = 2;
  Event_Manager::eventData.currency = 10;
  // A queue with one entry fixes which perk the row shows.
  Event_Manager::eventData.characterSettings.perksQueue = {static_cast<int32_t>(Perk::StunChance)};
  int32_t redraws = 0;
  // Kept in a variable because the same delegate has to be removed at the end: RefreshPerks is
  // static, and the delegate refers to a local counter.
  const ::Engine::Delegate<void()> counter([&] { ++redraws; });
  Event_PerkController::RefreshPerks.Add(counter);

  ::Engine::GameObject* row = ::Engine::GameObject::Create("PerkRow");
  // The row stays inactive until its fields are filled, so the controller finds its button and
  // objects in place when it is enabled.
  row->SetActive(false);
  auto* perk = row->AddComponent<Event_PerkController>();
  auto child = [row](const char* name) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(row->GetTransform());
    return object;
  };
  perk->upgradeButton = child("Upgrade")->AddComponent<::Engine::UIItem>();
  perk->confirmObject = child("Confirm");
  perk->priceObject = child("Price");
  perk->buttonMask = child("Mask");
  perk->animPivot = child("Pivot")->GetTransform();
  perk->centerPivot = child("Center")->GetTransform();
  row->SetActive(true);
  int32_t rotating = 0, enchantments = 0;
  // Both counters are passed by reference. The row takes its perk from the queue and advances the
  // rotating one, so a following row would take the next entry.
  perk->Init(rotating, enchantments);
  EXPECT_EQ(perk->perkType, Perk::StunChance);
  EXPECT_EQ(rotating, 1);
  // No mask: 10 covers the cost of 4, and level 0 is below the most.
  EXPECT_FALSE(perk->buttonMask.Get()->ActiveSelf());

  perk->upgradeButton.Get()->OnClick.Raise();
  EXPECT_TRUE(perk->confirmObject.Get()->ActiveSelf()) << "the first tap only asks";
  EXPECT_EQ(Event_Manager::eventData.currency, 10);
  host->StepSeconds(0.6f);
  perk->upgradeButton.Get()->OnClick.Raise();
  EXPECT_EQ(Event_Manager::eventData.currency, 6);
  EXPECT_EQ(Stats::GetPerkCurrentLevel(Perk::StunChance), 1);
  EXPECT_FALSE(perk->confirmObject.Get()->ActiveSelf());
  // At least one: the test needs the rows to be told, not an exact number of redraws.
  EXPECT_GE(redraws, 1);
  // A fresh object loaded from the save shows that the purchase was stored and not just changed in
  // memory.
  EventManagerData saved;
  saved.LoadData();
  EXPECT_EQ(saved.currency, 6);
  EXPECT_EQ(saved.characterSettings.perkLevels[static_cast<size_t>(Perk::StunChance)], 1);

  // With too little left, a tap does nothing at all.
  Event_Manager::eventData.currency = 3;
  // The balance was changed behind the row's back, so the refresh is raised by hand to make it
  // draw its mask.
  Event_PerkController::RefreshPerks.Raise();
  EXPECT_TRUE(perk->buttonMask.Get()->ActiveSelf());
  host->StepSeconds(0.6f);
  // Raised on the button directly, so the mask over it cannot swallow the tap. With 3 against a
  // cost of 4 the handler itself has to refuse, before it even asks to confirm.
  perk->upgradeButton.Get()->OnClick.Raise();
  EXPECT_FALSE(perk->confirmObject.Get()->ActiveSelf());
  EXPECT_EQ(Event_Manager::eventData.currency, 3);
  Event_PerkController::RefreshPerks.Remove(counter);
}

TEST_F(EventPerks, OpponentCountsGrowWithTheStepUpToTheirMost) {
  EventMode& multi = Event_Manager::settings.modes.multiFight;
  multi.opponents = 2;
  // The growth is a share of the base count per step: 2 * (1 + 0.5 * 4) = 6 on step 4, while step
  // 40 would give 42 and is held at 8.
  multi.opponentsIncrease = 0.5f;
  multi.opponentsMax = 8;
  EXPECT_EQ(multi.Opponents(0), 2);
  EXPECT_EQ(multi.Opponents(4), 6);
  EXPECT_EQ(multi.Opponents(40), 8);
  // The pair holds damage first, then health.
  EXPECT_EQ(Stats::EnemyDamageAndHealth(multi, 1), (std::pair<int64_t, int64_t>{55, 1100})) << "x 1.1 a step";
  // The hero's relief takes its share off both; halves go to the even number.
  multi.baseEnemyDmg = 5;
  multi.baseEnemyHp = 7;
  Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels = 0.5f;
  // Step 0 adds no growth, so just the halving shows: 2.5 becomes 2 and 3.5 becomes 4. Both values
  // are needed, since rounding halves up would give 3 and 4, and truncating 2 and 3.
  EXPECT_EQ(Stats::EnemyDamageAndHealth(multi, 0), (std::pair<int64_t, int64_t>{2, 4}));
}

}  // namespace
}  // namespace Quenthal
