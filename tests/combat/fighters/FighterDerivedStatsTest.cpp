/*
 * Checks how a fighter's final numbers are put together: health, damage, speeds, chances, power
 * and skill points, from base values, items, passives, forced values, clan bonuses and the game
 * mode. Each test builds a fighter from a small record, sets the sources by hand and reads the
 * computed value directly, without playing a fight. The mode, type and big event flag are shared
 * static state that the formulas look up on every read, so changing them between two checks
 * changes the result of the same fighter. Values set early in a test stay in force for its later
 * checks.
 */
#include <gtest/gtest.h>

#include <optional>

#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using Testing::FighterFromRecord;

// A fighter with hand-set class and item stats, a scene manager (so the
// computed forms apply), and the fight's default: a single-player arena.
class FighterStats : public FighterFromRecord {
 protected:
  // Round base values, 1000 HP, a speed of 6 and 100 damage, let an expected result be read as a
  // factor. The AI flag is separate from the side, since several rules ask for both.
  CharacterBase* Fighter(bool isEnemy = false, bool isAI = false) {
    CharacterBase* fighter = FromRecord(R"({"Skeleton":"0","Level":"10"})", isEnemy, false);
    fighter->IsAI = isAI;
    CharacterStats& stats = *fighter->Stats;
    stats.baseHP = 1000;
    stats.baseMovementSpeed = 6;
    stats.StatsFromItems.SetDamage(100);
    // Comes last, because the maximum is computed from the base HP just written. The fighter thus
    // starts at full health, where rage adds nothing.
    fighter->HP = fighter->MaxHP();
    return fighter;
  }

  // Makes a weapon with nothing but a power value and does not put it on; the caller assigns it to
  // the slot it wants.
  WeaponController* Piece(CharacterBase* fighter, float power) {
    auto* object = Engine::GameObject::Create("Piece", fighter->GetTransform());
    auto* weapon = object->AddComponent<WeaponController>();
    weapon->Stats.POWER = power;
    return weapon;
  }
};

// Item and passive shares add up before the cap: 0.7 + 0.5 = 1.2 is cut to 0.85 for dodging and to
// 0.95 for damage reduction. A sum under its cap, like the stun chance of 0.2, comes through as it
// is.
TEST_F(FighterStats, SharesAreCappedUnlessForcedAndTheColosseumCapsItsForcedValues) {
  CharacterBase* fighter = Fighter();
  ItemStats& items = fighter->Stats->StatsFromItems;
  items.DodgeChance = 0.7f;
  fighter->Passive_Chance_To_Dodge = 0.5f;
  items.DamageReduction = 0.7f;
  fighter->Passive_Reduce_Damage_Percent = 0.5f;
  items.StunChance = 0.2f;
  EXPECT_FLOAT_EQ(fighter->DodgeChance(), 0.85f);
  EXPECT_FLOAT_EQ(fighter->DamageReduction(), 0.95f);
  EXPECT_FLOAT_EQ(fighter->StunChance(), 0.2f);

  NeighbourEntry<float(EnumPerkType)> caps{FighterNeighbours::PerkMaxValue, [](EnumPerkType perk) {
                                             return perk == EnumPerkType::DodgeChance ? 0.5f : 1.0f;
                                           }};
  fighter->IS_FORCED_DODGE = true;
  // 0.9 lies above the normal cap of 0.85, so the rows show that a forced value escapes it. In the
  // colosseum the perk's own maximum, set to 0.5 above, cuts it all the same.
  fighter->FORCED_DODGE = 0.9f;
  struct Case {
    const char* name;
    GameType type;
    bool bigEvent;
    float dodge;
  } cases[] = {
      {"colosseum", GameType::Competitive, false, 0.5f},
      {"big event", GameType::ArenaBattle, true, 0.9f},
      {"arena", GameType::ArenaBattle, false, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.type;
    GameManager::IsBigEvent = c.bigEvent;
    EXPECT_FLOAT_EQ(fighter->DodgeChance(), c.dodge);
  }
}

TEST_F(FighterStats, OnlyAComputerOpponentOutsideTheCappedModesPassesTheHPCap) {
  CharacterBase* opponent = Fighter(true, true);
  CharacterBase* hero = Fighter(false, false);
  // A base of 100 million is well over the cap of 75 million, so whether the cap applies is plain
  // from the result.
  opponent->Stats->baseHP = 100000000;
  hero->Stats->baseHP = 100000000;
  EXPECT_GT(opponent->MaxHP(), 75000000);
  EXPECT_FLOAT_EQ(hero->MaxHP(), 75000000);
  // The same opponent is capped once the mode changes; its flags have not been touched.
  GameManager::CurrentGameMode = GameMode::MultiPlayer;
  EXPECT_FLOAT_EQ(opponent->MaxHP(), 75000000);
}

// Damage grows by the missing share of health times the rage: at half health 100 * (1 + 0.5) =
// 150, at zero 200. Health below zero counts as zero, so -50 also gives 200 and not more.
TEST_F(FighterStats, RageGrowsTheDamageAsHealthFalls) {
  CharacterBase* fighter = Fighter();
  fighter->E_Rage = 1;
  const float maxHP = fighter->MaxHP();
  struct Case {
    float hp;
    float damage;
  } cases[] = {{maxHP / 2, 150}, {maxHP, 100}, {0, 200}, {-50, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    fighter->HP = c.hp;
    EXPECT_FLOAT_EQ(fighter->Damage(), c.damage);
  }
  // Not in the colosseum.
  GameManager::CurrentGameType = GameType::Competitive;
  EXPECT_FLOAT_EQ(fighter->Damage(), 100);
}

// Zero maximum HP would make the health share 0 / 0. It is read as a full bar instead, which
// leaves no missing share and so no rage, in the normal form as well as in the forced one.
TEST_F(FighterStats, AFighterWithoutMaximumHPHasNoRageShareAndAFullBar) {
  CharacterBase* fighter = Fighter();
  fighter->Stats->baseHP = 0;
  fighter->HP = 0;
  fighter->E_Rage = 1;
  EXPECT_FLOAT_EQ(fighter->MaxHP(), 0);
  EXPECT_FLOAT_EQ(fighter->HPPercent(), 1) << "no maximum reads as a full bar";
  EXPECT_FLOAT_EQ(fighter->Damage(), 100);

  fighter->IS_FORCED_DAMAGE = true;
  fighter->FORCED_DAMAGE = 100;
  fighter->IS_FORCED_RAGE = true;
  fighter->FORCED_RAGE = 1;
  GameManager::IsBigEvent = true;
  EXPECT_FLOAT_EQ(fighter->Damage(), 100);
  // With a maximum in place the forced rage works: 100 of 400 HP leaves 0.75 missing, and 100 *
  // 1.75 = 175.
  fighter->IS_FORCED_MAX_HP = true;
  fighter->FORCED_MAX_HP = 400;
  fighter->HP = 100;
  EXPECT_FLOAT_EQ(fighter->Damage(), 175);
}

TEST_F(FighterStats, RealTimeBalanceEntersOnceAndTheClanBonusStaysOut) {
  NeighbourEntry<std::optional<float>(EnumItemStat)> clans{
      FighterNeighbours::ClansUpgradeValue,
      [](EnumItemStat stat) { return stat == EnumItemStat::Damage ? std::optional<float>(50) : std::nullopt; }};
  CharacterBase* fighter = Fighter();
  // The balance factor is set from the start but counts in real-time mode alone. Before that the
  // damage is 100 + 50 from the clan = 150; afterwards it is 100 * 2 = 200, with the clan's 50
  // left out.
  fighter->RealTimeAutoBalanceModifier_Damage = 2;
  EXPECT_FLOAT_EQ(fighter->Damage(), 150);
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  EXPECT_FLOAT_EQ(fighter->Damage(), 200);

  // A computer-driven fighter gets no clan bonus, the hero in auto battle does.
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  fighter->IsAI = true;
  EXPECT_FLOAT_EQ(fighter->Damage(), 100);
  fighter->IsPlayerControlledByAI = true;
  EXPECT_FLOAT_EQ(fighter->Damage(), 150);
}

TEST_F(FighterStats, AClanBonusRaisesOnlyItsOwnStat) {
  CharacterBase* fighter = Fighter();
  NeighbourEntry<std::optional<float>(EnumItemStat)> clans{
      FighterNeighbours::ClansUpgradeValue, [](EnumItemStat stat) {
        // A clan value of 10 means ten percent and arrives as 0.1. For the other stats the lookup
        // returns no value, which must add nothing.
        return stat == EnumItemStat::DecreaseSkillCooldown ? std::optional<float>(10) : std::nullopt;
      }};
  EXPECT_FLOAT_EQ(fighter->DecreaseSkillCooldown(), 0.1f);
  EXPECT_FLOAT_EQ(fighter->StunChance(), 0);
}

// Power is rounded to steps of five: 12.5 / 5 = 2.5 goes to the even 2 and gives 10, while 17.5 /
// 5 = 3.5 goes to 4 and gives 20. Rounding halves up would turn the first into 15.
TEST_F(FighterStats, PowerSumsThePiecesAndRoundsHalvesToEven) {
  CharacterBase* fighter = Fighter();
  WeaponController* weapon = Piece(fighter, 12.5f);
  fighter->Weapon = weapon;
  EXPECT_FLOAT_EQ(fighter->POWER_5(), 10);
  weapon->Stats.POWER = 17.5f;
  EXPECT_FLOAT_EQ(fighter->POWER_5(), 20);

  auto* shield = Engine::GameObject::Create("Shield", fighter->GetTransform())->AddComponent<ShieldController>();
  shield->Stats.POWER = 40;
  fighter->Shield = shield;
  EXPECT_FLOAT_EQ(fighter->POWER_WITHOUT_SHIELD(), 17.5f);
  EXPECT_FLOAT_EQ(fighter->POWER(), 57.5f);
  fighter->Skeleton->isWorldBoss = true;
  // For a world boss the fixed number replaces the weapon's 17.5, and the shield's 40 is still
  // added.
  EXPECT_FLOAT_EQ(fighter->POWER(), 9999999.0f + 40);
}

// A level 10 fighter has 9 points. Spending 3 + 1 + 0 leaves 5; an entry of -1 is summed like the
// others and gives one back; without any record of spending the 9 are untouched.
TEST_F(FighterStats, SkillPointsLeftCountEverySpentEntry) {
  CharacterBase* fighter = Fighter();
  fighter->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{
      {EnumSkillType::Charge, 3}, {EnumSkillType::Nova, 1}, {EnumSkillType::Heal, 0}};
  EXPECT_EQ(fighter->SkillPointsLeft(), 5);
  (*fighter->SkillsDistributedPoints)[EnumSkillType::Whirldwind] = -1;
  EXPECT_EQ(fighter->SkillPointsLeft(), 6);
  fighter->SkillsDistributedPoints.reset();
  EXPECT_EQ(fighter->SkillPointsLeft(), 9);
}

// The states exclude one another by rank: rolling beats jumping, blocking beats the attack chain,
// and jumping beats walking backwards. One factor applies, they are not multiplied together. Each
// row writes all five flags, so nothing carries over from the row before.
TEST_F(FighterStats, TheStepFollowsWhatTheRigIsDoing) {
  CharacterBase* fighter = Fighter();
  CharacterStats& stats = *fighter->Stats;
  stats.MovementSpeedIncreasedWhileJump = 0.25f;
  stats.MovementSpeedIncreasedWhileRoll = 0.5f;
  stats.MovementSpeedDecreasedWileAttacking = 0.5f;
  SkeletonController* rig = fighter->Skeleton.Get();
  const float walk = 6 * 1.1f;
  struct Case {
    const char* name;
    bool roll, jump, chain, block, backward;
    float factor;
  } cases[] = {
      {"walk", false, false, false, false, false, 1},
      {"roll", true, true, false, false, false, 1.5f},
      {"jump", false, true, false, false, false, 1.25f},
      {"attack chain", false, false, true, false, false, 0.5f},
      {"block", false, false, true, true, false, 0.6f},
      {"backwards", false, false, false, false, true, 0.6f},
      {"backwards in the air", false, true, false, false, true, 1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig->IsWhileRoll = c.roll;
    rig->IsWhileJump = c.jump;
    rig->IsWhileAttackChain = c.chain;
    rig->IsWhileBlock = c.block;
    rig->IsGoingBackward = c.backward;
    EXPECT_FLOAT_EQ(fighter->CurrentMovementSpeed(), walk * c.factor);
  }
  // A slower frame takes a longer step; the slow effect shortens it.
  host.SetFrameTime(1.0f / 30);
  host.Step();
  fighter->MovementSlow = 0.5f;
  EXPECT_NEAR(fighter->CurrentMovementSpeed(), walk * 1.25f, 1e-4);
}

TEST_F(FighterStats, SpeedBonusesAreCappedUnlessForced) {
  CharacterBase* fighter = Fighter(true);
  fighter->Stats->StatsFromItems.MovementSpeed = 0.5f;
  // 0.5 + 0.5 makes 1.0, cut to 0.85. The forced 1.5 is taken whole and enters the speed as 1 +
  // 1.5 = 2.5.
  fighter->Passive_Increased_Movement_Speed = 0.5f;
  EXPECT_FLOAT_EQ(fighter->IncreasedMovementSpeed(), 0.85f);
  fighter->IS_FORCED_MOVEMENT_SPEED = true;
  fighter->FORCED_MOVEMENT_SPEED = 1.5f;
  EXPECT_FLOAT_EQ(fighter->IncreasedMovementSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(fighter->MovementSpeed(), 6 * 1.1f * 2.5f);
  fighter->IS_FORCED_MOVEMENT_SPEED = false;
  // In the boss event the same 1.0 is limited to 0.15 for this enemy. The forced flag is lifted
  // first, so that the event's limit is what gets tested.
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
  EXPECT_FLOAT_EQ(fighter->IncreasedMovementSpeed(), 0.15f);

  // The passive of 2 enters as 0.85. Fury then multiplies the whole sum by 1 + 1 instead of adding
  // to it.
  fighter->Passive_Increased_Attack_Speed = 2;
  EXPECT_FLOAT_EQ(fighter->AttackSpeed(), 0.85f + 1.1f);
  fighter->IsWhileFury = true;
  fighter->Skill_Fury_AttackSpeed = 1;
  EXPECT_FLOAT_EQ(fighter->AttackSpeed(), 2 * (0.85f + 1.1f));
}

TEST_F(FighterStats, TheHPFormulaMultipliesEverySource) {
  CharacterBase* fighter = Fighter();
  fighter->Stats->StatsFromItems.SetHP(500);
  fighter->Passive_Health_Bonus = 500;
  fighter->Passive_Increased_HP_Percent = 0.5f;
  fighter->Master_Story_HP_Bonus = 10;
  fighter->E_HP = 1;
  fighter->Boost_Increased_HP_Percent = 2;
  fighter->HPMultiplier = 0.5f;
  // The flat sources add up first, 1000 + 500 + 500 = 2000. The percentages then multiply one by
  // one, 10 from the master story counting as 1.1 and E_HP of 1 as 2. The boost is itself the
  // factor, not an increase on top of 1.
  EXPECT_FLOAT_EQ(fighter->MaxHP(), 2 * 2 * 2000 * 1.5f * 1.1f * 0.5f);

  // Forced health ignores the computed sources, but not the boost.
  fighter->IS_FORCED_MAX_HP = true;
  fighter->FORCED_MAX_HP = 300;
  fighter->FORCED_MAX_HP_INCREASED_PERCENT = 0.5f;
  // 300 * 1.5 for the forced increase, times the boost of 2, is 900. Regeneration takes its share
  // from this final maximum, 0.1 * 900 = 90.
  EXPECT_FLOAT_EQ(fighter->MaxHP(), 900);
  fighter->IS_FORCED_HP_REGENERATION = true;
  fighter->FORCED_HP_REGENERATION = 0.1f;
  EXPECT_FLOAT_EQ(fighter->Regeneration(), 90);
}

TEST_F(FighterStats, WithoutASceneManagerTheHPIsTheForcedValue) {
  CharacterBase* fighter = Fighter();
  Engine::Object::Destroy(scenes->GetGameObject());
  // The manager is not gone until the step has run; the assertion makes sure of that before the
  // health is read.
  host.Step();
  ASSERT_EQ(VARNScenesManager::Instance(), nullptr);
  // IS_FORCED_MAX_HP stays off, so the value is used because there is no manager, not because it
  // was forced.
  fighter->FORCED_MAX_HP = 321;
  EXPECT_FLOAT_EQ(fighter->MaxHP(), 321);
}

TEST_F(FighterStats, OpponentsOfASmallerTeamAreWeakenedInTheFightScene) {
  auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // A story fight whose formation holds a locked third hero.
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->PlayerUI[1] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
  shared->PlayerUI[2] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Mage));
  Testing::SetRosterStates({{EnumClass::Archer, 2}});
  // Works out the team from the formation and the roster, so both have to be in place before this
  // call.
  fight->handlePlayerTeam();
  CharacterBase* hero = Fighter();
  fight->Players = {Engine::Handle<CharacterBase>(hero)};
  CharacterBase* enemy = Fighter(true, true);
  // Measured before the scene is named, as the weakening applies in the fight scene alone. The
  // ratio of 0.7 then holds whatever the enemy's own maximum is.
  const float hp = enemy->MaxHP();
  scenes->currentSceneName = "FightScene";
  EXPECT_FLOAT_EQ(enemy->MaxHP(), hp * 0.7f);
  EXPECT_FLOAT_EQ(enemy->Damage(), 70);
  EXPECT_FLOAT_EQ(hero->Damage(), 100);
}

}  // namespace
}  // namespace Quenthal
