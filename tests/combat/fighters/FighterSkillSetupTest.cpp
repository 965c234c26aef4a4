// A fighter's skill points and passive values: the class skills from the
// player's allocation, the passive skills with the potions' passive bonuses,
// the story and event bonuses, the worn talisman, the potion of the fight,
// and the weaknesses of world bosses.

#include <gtest/gtest.h>

#include <map>

#include "balance/skills/SkillsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "engine/testing/TestHost.h"
#include "state/ConsumableItemsManager.h"
#include "state/TalismansManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using S = EnumSkillType;
using C = EnumClass;

// Every skill at 0, as a record read with its skills gives.
std::map<S, int32_t> AllSkills() {
  std::map<S, int32_t> points;
  // The loop casts each number from 0 up to, but not including, Count, so it relies on the skill
  // ids running without gaps. Count itself gets no entry, and the finished map holds exactly Count
  // entries, the size the first test compares against.
  for (int32_t i = 0; i < static_cast<int32_t>(S::Count); ++i) points[static_cast<S>(i)] = 0;
  return points;
}

// Looks one skill up without changing the map. A missing entry answers -100, a number no test here
// expects, so an absent skill can't pass for one that holds 0 points. The fighter must already
// have been given a map, since the pointer-like access is not checked.
int32_t Points(const CharacterBase* fighter, S type) {
  const auto& points = *fighter->SkillsDistributedPoints;
  auto it = points.find(type);
  return it == points.end() ? -100 : it->second;
}

class FighterSkillSetup : public ::testing::Test {
 protected:
  // A destructor's body runs before the members are destroyed, so the run-wide state is reset
  // while the host, the remote values and the skills object are still there.
  ~FighterSkillSetup() override { Engine::RunWideState::Reset(); }

  // Builds the rig from the body, hangs it under the fighter and sets Skeleton by hand. The points
  // and flags such as IsEnemy or IsBoss are left alone: a test has to set those it needs before it
  // calls a setup method.
  CharacterBase* Fighter(EnumSkeleton body) {
    auto* fighter = Engine::GameObject::Create("Fighter")->AddComponent<CharacterBase>();
    SkeletonController* rig =
        SkeletonController::Create(body, 0, Engine::JsonValue::MakeObject(), false, false, false);
    rig->GetTransform()->SetParent(fighter->GetTransform(), false);
    fighter->Skeleton = rig;
    return fighter;
  }

  // Members are built in the order they are declared and destroyed in reverse, so the host exists
  // before the SkillsManager object is created and outlives the other two. Keep it first.
  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  SkillsManager* skills = Engine::GameObject::Create("SkillsManager")->AddComponent<SkillsManager>();
};

// Each row ties a body to two skills and to the two allocation entries that feed them. The class
// is never named: it follows from the body the rig is built with.
TEST_F(FighterSkillSetup, EachClassTakesItsTwoSpecialSkillsFromThePlayersAllocation) {
  struct Case {
    EnumSkeleton body;
    S first, second;
    EnumSkills firstFrom, secondFrom;
  };
  using K = EnumSkills;
  const Case cases[] = {
      {EnumSkeleton::HumanMale, S::Charge, S::PowerField, K::SpecialAttack1Warrior, K::SpecialAttack2Warrior},
      {EnumSkeleton::HumanMale3, S::Stabs, S::Bash, K::SpecialAttack1Spearman, K::SpecialAttack2Spearman},
      {EnumSkeleton::HumanMale4, S::BoneSpike, S::LifeDrain, K::SpecialAttack1Reaper, K::SpecialAttack2Reaper},
      {EnumSkeleton::HumanFemale2, S::ShurikenToss, S::ShadowTeleport, K::SpecialAttack1Assassin,
       K::SpecialAttack2Assassin},
      {EnumSkeleton::HumanFemale, S::SuperShot, S::JumpBack, K::SpecialAttack1Archer, K::SpecialAttack2Archer},
      {EnumSkeleton::HumanMale2, S::Nova, S::Heal, K::SpecialAttack1Mage, K::SpecialAttack2Mage},
      {EnumSkeleton::HumanMale5, S::HammerThrow, S::Thunderstorm, K::SpecialAttack1Paladin, K::SpecialAttack2Paladin},
      {EnumSkeleton::HumanMale6, S::Whirldwind, S::ShadowStrike, K::SpecialAttack1Shinobi, K::SpecialAttack2Shinobi},
  };
  // Every special skill has its own bonus, so a crossed row shows.
  int bonus = 10;
  // The eight rows get the bonuses 11 to 26, two each: Charge 11, PowerField 12, and so on to Nova
  // 21 and Heal 22 in the mage's row. All are stored before the first fighter is set up, so a
  // skill fed from the wrong entry shows a different number.
  for (const Case& c : cases) {
    skills->skillBonus[c.firstFrom] = ++bonus;
    skills->skillBonus[c.secondFrom] = ++bonus;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.first));
    CharacterBase* fighter = Fighter(c.body);
    // The map starts full because the setup only fills skills the fighter already has; the next
    // test shows what an empty one does.
    fighter->SkillsDistributedPoints = AllSkills();
    (*fighter->SkillsDistributedPoints)[S::Nova] = 99;
    fighter->SetupActiveSkills();
    EXPECT_EQ(Points(fighter, c.first), skills->skillBonus[c.firstFrom]);
    EXPECT_EQ(Points(fighter, c.second), skills->skillBonus[c.secondFrom]);
    // Nova was planted with 99, which no bonus reaches. A fighter of another class must leave it
    // there, while the mage, whose first skill it is, must replace it with 21.
    if (c.first != S::Nova) {
      EXPECT_EQ(Points(fighter, S::Nova), 99) << "no other class's skills";
    }
    // The setup may overwrite entries but not add any: the size is still that of the full map.
    EXPECT_EQ(fighter->SkillsDistributedPoints->size(), static_cast<size_t>(S::Count));
  }
}

// The bonuses and the story level are set to non-zero values on purpose. The zeros at the end then
// come from the empty map and not from there being nothing to hand out. Note that emplace() gives
// the fighter a map without entries, which is not the same as giving it no map.
TEST_F(FighterSkillSetup, AFighterBuiltWithoutItsSkillsKeepsAnEmptyMap) {
  skills->skillBonus[EnumSkills::SpecialAttack1Warrior] = 4;
  skills->skillBonus[EnumSkills::DodgeChance] = 120;
  StoryManager::SetStoryLevel(2);
  CharacterBase* fighter = Fighter(EnumSkeleton::HumanMale);
  fighter->SkillsDistributedPoints.emplace();
  fighter->SetupActiveSkills();
  fighter->SetupPassiveSkills();
  EXPECT_TRUE(fighter->SkillsDistributedPoints->empty());
  EXPECT_EQ(fighter->Passive_Chance_To_Dodge, 0);
  EXPECT_EQ(fighter->Master_Story_HP_Bonus, 0);
  // Puts back the level set above. EXPECT failures don't end a test, so this line is reached even
  // when one of the checks before it fails.
  StoryManager::SetStoryLevel(0);
}

// The potions' bonuses are shares, while the skill map counts whole points, and the factor depends
// on the skill: 10000 points to the whole for dodge, 100 for health regeneration and the damage
// bonus.
TEST_F(FighterSkillSetup, APotionsPassiveDodgeAddsToThePlayersBonusInPoints) {
  skills->skillBonus[EnumSkills::DodgeChance] = 120;
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  potions->GetConsumableItem(ConsumableItemType::DodgeBoost)->currentPassiveBonus = 0.05f;
  // A share of a per-cent scale is cut toward zero.
  potions->GetConsumableItem(ConsumableItemType::HPRegen)->currentPassiveBonus = 0.019f;
  potions->GetConsumableItem(ConsumableItemType::DmgBoost)->currentPassiveBonus = 0.3f;
  CharacterBase* archer = Fighter(EnumSkeleton::HumanFemale);
  archer->SkillsDistributedPoints = AllSkills();
  archer->SetupPassiveSkills();
  // The potion's 0.05 becomes 500 points and joins the player's 120. Loading then divides the 620
  // by 10000, which gives the chance of 0.062.
  EXPECT_EQ(Points(archer, S::DodgeChance), 620);
  EXPECT_FLOAT_EQ(archer->Passive_Chance_To_Dodge, 0.062f);
  // 0.019 on a scale of 100 is 1.9 points, and the fraction is dropped instead of rounded up to 2.
  EXPECT_EQ(Points(archer, S::HealthRegeneration), 1);
  // 0.3 on a scale of 100 is 30 points. This value is not divided again on loading, so the fighter
  // gets 30 itself and not 0.3.
  EXPECT_EQ(Points(archer, S::DamageBonus), 30);
  EXPECT_FLOAT_EQ(archer->Passive_Damage_Bonus, 30) << "flat damage";
  // Neither the player nor a potion gave anything here, so the entry stays at the 0 it started
  // with.
  EXPECT_EQ(Points(archer, S::IncreasedHealth), 0);
}


// The same 250 points go through each skill in turn. The results show the scales: divided by 100
// they give 2.5, divided by 10000 they give 0.025, and the two flat bonuses keep 250. The spear
// length stays 0 whatever its points are.
TEST_F(FighterSkillSetup, PassivePointsBecomeValuesByTheirScale) {
  struct Case {
    S type;
    // A pointer to member lets one loop set and check every value in the table, so a new passive
    // only needs a new row.
    float CharacterBase::*value;
    float expected;  // from 250 points
  };
  const Case cases[] = {
      {S::IncreasedHealth, &CharacterBase::Passive_Increased_HP_Percent, 2.5f},
      {S::HealthRegeneration, &CharacterBase::Passive_Increased_HP_Regen_Value, 2.5f},
      {S::IncreasedSpearLength, &CharacterBase::Passive_Increased_SpearLength, 0},
      {S::ChanceToStunOnHit, &CharacterBase::Passive_Chance_To_Stun, 2.5f},
      {S::IncreasedDamage, &CharacterBase::Passive_Increased_Damage_Percent, 2.5f},
      {S::IncreasedMovementSpeed, &CharacterBase::Passive_Increased_Movement_Speed, 2.5f},
      {S::IncreasedAttackSpeed, &CharacterBase::Passive_Increased_Attack_Speed, 2.5f},
      {S::Bleeding, &CharacterBase::Passive_Bleeding, 2.5f},
      {S::LifeSteal, &CharacterBase::Passive_Life_Steal, 2.5f},
      {S::Slow, &CharacterBase::Passive_Slow, 2.5f},
      {S::CooldownReduction, &CharacterBase::Passive_Cooldown_Reduction, 2.5f},
      {S::DamageBonus, &CharacterBase::Passive_Damage_Bonus, 250},
      {S::DamageBonusEnchants, &CharacterBase::Passive_Damage_Enchants_Bonus_Percent, 0.025f},
      {S::HealthBonus, &CharacterBase::Passive_Health_Bonus, 250},
      {S::DodgeChance, &CharacterBase::Passive_Chance_To_Dodge, 0.025f},
      {S::ImmobilityTimeReduction, &CharacterBase::Passive_Immobility_Time_Reduction, 0.025f},
      {S::DamageReduction, &CharacterBase::Passive_Reduce_Damage_Percent, 0.025f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    CharacterBase* fighter = Fighter(EnumSkeleton::HumanMale);
    // Starting from -1 shows that loading writes every value in the table, also for skills without
    // an entry. A value that was merely skipped would still read -1 and not the expected 0.
    for (const Case& other : cases) fighter->*other.value = -1;
    fighter->SkillsDistributedPoints = std::map<S, int32_t>{{c.type, 250}};
    fighter->LoadPassiveSkills();
    // Both loops walk the same array by reference, so equal addresses mean the same row. That row
    // must have its scaled value and all others 0, which catches points that land in a second
    // field as well.
    for (const Case& other : cases) EXPECT_FLOAT_EQ(fighter->*other.value, &other == &c ? c.expected : 0);
  }
}


TEST_F(FighterSkillSetup, WithNoTalismanWornEveryTalismanSkillIsZeroAndAnEnemyIsLeftAlone) {
  // Charge is no talisman skill and serves as the control: it has to keep its 2 points while the
  // two talisman skills beside it are cleared.
  const std::map<S, int32_t> carried{{S::A_Fury, 3}, {S::A_Heal, 1}, {S::Charge, 2}};
  CharacterBase* hero = Fighter(EnumSkeleton::HumanMale);
  hero->SkillsDistributedPoints = carried;
  hero->SetupPlayerTalismanSkills();
  EXPECT_EQ(*hero->SkillsDistributedPoints, (std::map<S, int32_t>{{S::A_Fury, 0}, {S::A_Heal, 0}, {S::Charge, 2}}));

  // The same map and the same body again; IsEnemy is the only difference, so it alone decides that
  // nothing is cleared.
  CharacterBase* enemy = Fighter(EnumSkeleton::HumanMale);
  enemy->IsEnemy = true;
  enemy->SkillsDistributedPoints = carried;
  enemy->SetupPlayerTalismanSkills();
  EXPECT_EQ(*enemy->SkillsDistributedPoints, carried);
}

// The stored level counts from 0 and the skill from 1, so level 2 gives 3 points. A_Fury isn't in
// the hero's map beforehand, so the worn talisman's skill is added, whereas an existing entry for
// another talisman is only set to 0.
TEST_F(FighterSkillSetup, TheWornTalismanGivesItsSkillTheLevelShownAndTheOtherTalismanSkillsZero) {
  CharacterBase* hero = Fighter(EnumSkeleton::HumanMale);
  TalismansManager& talismans = *TalismansManager::Instance();
  talismans.fury.type = TalismanType::Fury;
  // The talisman has to match the hero's class. The heal talisman gets a level but no class, so
  // its 5 must not reach the hero, and the 4 points already in the map drop to 0.
  talismans.fury.playerClass = hero->Skeleton->Type;
  talismans.fury.level = 2;
  talismans.heal.level = 5;
  hero->SkillsDistributedPoints = std::map<S, int32_t>{{S::A_Heal, 4}, {S::Charge, 2}};
  hero->SetupPlayerTalismanSkills();
  EXPECT_EQ(*hero->SkillsDistributedPoints, (std::map<S, int32_t>{{S::A_Fury, 3}, {S::A_Heal, 0}, {S::Charge, 2}}));
}

// The classes form three groups: mage and reaper; shield, spearman and paladin; archer, assassin
// and shinobi. The first is weak against the third, the third against the second and the second
// against the first. No boss is weak against its own group.
TEST_F(FighterSkillSetup, AWorldBossIsWeakAgainstTheClassesOfTheOtherGroups) {
  struct Case {
    C bossClass;
    std::vector<C> weakAgainst;
  };
  const Case cases[] = {
      {C::Mage, {C::Archer, C::Assassin, C::Shinobi}},
      {C::Reaper, {C::Archer, C::Assassin, C::Shinobi}},
      {C::WeaponShield, {C::Mage, C::Reaper}},
      {C::Spearman, {C::Mage, C::Reaper}},
      {C::Paladin, {C::Mage, C::Reaper}},
      {C::Archer, {C::WeaponShield, C::Paladin, C::Spearman}},
      {C::Assassin, {C::WeaponShield, C::Paladin, C::Spearman}},
      {C::Shinobi, {C::WeaponShield, C::Paladin, C::Spearman}},
  };
  GameManager::CurrentGameType = GameType::WorldBoss;
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.bossClass));
    CharacterBase* boss = Fighter(EnumSkeleton::GreenDragon);
    boss->IsBoss = true;
    boss->IsEnemy = true;
    // The class is overwritten after the rig is built, so one dragon body can stand for all eight
    // boss classes.
    boss->Skeleton->Type = c.bossClass;
    // Count is not a real class, so no setup would produce this entry. The expected map lacks it,
    // which proves that old weaknesses are cleared before new ones are filled in.
    boss->weakAgainstClasses[C::Count] = 1;
    boss->SetupWeaknesses();
    std::map<C, float> expected;
    // 5 is what each weakness gets while no remote value is set; the next test supplies one.
    for (C type : c.weakAgainst) expected[type] = 5;
    EXPECT_EQ(boss->weakAgainstClasses, expected);
  }
}

// The first row meets every condition and each later row breaks just one of them, so a failing row
// names the condition that is no longer checked. IsEnemy is never set here, so it isn't one of
// them.
TEST_F(FighterSkillSetup, WorldBossWeaknessNeedsTheModeABossWorldBodyAndNoBigEvent) {
  struct Case {
    const char* name;
    GameType type;
    bool bigEvent;
    EnumSkeleton body;
    bool isBoss;
    size_t weaknesses;
  };
  const Case cases[] = {
      {"world boss fight", GameType::WorldBoss, false, EnumSkeleton::RedDragon, true, 3},
      {"big event", GameType::WorldBoss, true, EnumSkeleton::RedDragon, true, 0},
      {"another mode", GameType::ArenaBattle, false, EnumSkeleton::RedDragon, true, 0},
      {"not a world boss body", GameType::WorldBoss, false, EnumSkeleton::OrcBoss, true, 0},
      {"not a boss", GameType::WorldBoss, false, EnumSkeleton::RedDragon, false, 0},
  };
  // The number is written with a decimal comma and must be read as 2.5, not as 2 or 25.
  remote.remote["_GAME_WORLD_BOSS_DMG_BONUS_FOR_CLASS"] = "2,5";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode and event flag are static, so both are written for every row; otherwise a row would
    // inherit them from the row before.
    GameManager::CurrentGameType = c.type;
    GameManager::IsBigEvent = c.bigEvent;
    CharacterBase* boss = Fighter(c.body);
    boss->IsBoss = c.isBoss;
    boss->Skeleton->Type = C::Mage;
    boss->SetupWeaknesses();
    EXPECT_EQ(boss->weakAgainstClasses.size(), c.weaknesses);
    // Only a boss with weaknesses is looked up. The index operator would insert an archer entry
    // into an empty map and read it as 0.
    if (c.weaknesses) {
      EXPECT_FLOAT_EQ(boss->weakAgainstClasses[C::Archer], 2.5f) << "the remote value";
    }
  }
}

TEST_F(FighterSkillSetup, TheFightsPotionAddsItsActiveBonusToItsOneValue) {
  struct Case {
    ConsumableItemType potion;
    float CharacterBase::*value;
  };
  const Case cases[] = {
      {ConsumableItemType::HPBoost, &CharacterBase::Passive_Increased_HP_Percent},
      {ConsumableItemType::DmgBoost, &CharacterBase::Passive_Increased_Damage_Percent},
      {ConsumableItemType::AttackSpeed, &CharacterBase::Passive_Increased_Attack_Speed},
      {ConsumableItemType::MovementSpeed, &CharacterBase::Passive_Increased_Movement_Speed},
      {ConsumableItemType::HPRegen, &CharacterBase::Passive_Increased_HP_Regen_Value},
      {ConsumableItemType::StunReduction, &CharacterBase::Passive_Immobility_Time_Reduction},
      {ConsumableItemType::CooldownReduction, &CharacterBase::Passive_Cooldown_Reduction},
      {ConsumableItemType::DodgeBoost, &CharacterBase::Passive_Chance_To_Dodge},
      {ConsumableItemType::DmgReduction, &CharacterBase::Passive_Reduce_Damage_Percent},
  };
  auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  // Every potion carries the same active bonus, so only the potion chosen for the fight separates
  // the rows. A setup that added up all potions would raise all nine values.
  for (const Case& c : cases) potions->GetConsumableItem(c.potion)->activeBonus = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.potion));
    fight->currentConsumableItemUsed = c.potion;
    CharacterBase* fighter = Fighter(EnumSkeleton::HumanMale);
    // Starting from 0.5 tells adding from replacing: 0.5 + 0.25 gives 0.75, while an overwritten
    // value would read 0.25. The bonus is added as it is, without the point scales used for
    // skills.
    for (const Case& other : cases) fighter->*other.value = 0.5f;
    fighter->SetPassiveSkillsFromConsumableItems();
    for (const Case& other : cases) EXPECT_FLOAT_EQ(fighter->*other.value, &other == &c ? 0.75f : 0.5f);
  }
  fight->currentConsumableItemUsed = ConsumableItemType::None;
  CharacterBase* fighter = Fighter(EnumSkeleton::HumanMale);
  fighter->SetPassiveSkillsFromConsumableItems();
  EXPECT_EQ(fighter->Passive_Increased_HP_Percent, 0) << "no potion changes nothing";
}

TEST_F(FighterSkillSetup, ResettingClearsEveryPassiveAndEventValueButTheSkillsAttackSpeed) {
  CharacterBase* fighter = Fighter(EnumSkeleton::HumanMale);
  fighter->SkillsDistributedPoints = std::map<S, int32_t>{{S::IncreasedHealth, 10}, {S::DodgeChance, 10}};
  // Ten points each load as 0.1 health and 0.001 dodge, so the zeros checked below are the work of
  // the reset.
  fighter->LoadPassiveSkills();
  fighter->SkillIncreasedAttackSpeed = 0.3f;
  fighter->E_Rage = 2;
  fighter->E_HP = 0.4f;
  fighter->ResetPassiveSkills();
  EXPECT_EQ(fighter->Passive_Increased_HP_Percent, 0);
  EXPECT_EQ(fighter->Passive_Chance_To_Dodge, 0);
  EXPECT_EQ(fighter->E_Rage, 0);
  EXPECT_EQ(fighter->E_HP, 0);
  EXPECT_FLOAT_EQ(fighter->SkillIncreasedAttackSpeed, 0.3f);
}

// The story's reset count lives in the cloud save: these start the module
// core with a save, and give the fighter a bare rig of its class.
class FighterStorySkills : public Testing::CloudSaveFixture {
 protected:
  // The order counts: the base prepares the save, StartCore brings up the module core on it, and
  // the SkillsManager is created once both are there.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    Engine::GameObject::Create("SkillsManager")->AddComponent<SkillsManager>();
  }
  // No body is loaded here. The rig is a plain component whose Type is set by hand, which is
  // enough for setups that ask only for the class.
  CharacterBase* Fighter(C type) {
    Engine::GameObject* object = Engine::GameObject::Create("Fighter");
    auto* fighter = object->AddComponent<CharacterBase>();
    auto* rig = Engine::GameObject::Create("Skeleton", object->GetTransform())->AddComponent<SkeletonController>();
    rig->Type = type;
    fighter->Skeleton = rig;
    return fighter;
  }
  Testing::RemoteParametersFake remote;
};

TEST_F(FighterStorySkills, StoryResetsAndBoughtEventBonusesBecomeSkills) {
  StoryManager::SetStoryLevel(3);
  remote.remote["_GAME_STORY_RESET_HP_BONUS"] = "2";
  // A bonus that was not bought is missing here, and the lookup in the lambda below turns that
  // into level 0. The lambda holds this map by reference, so the map must be declared before it
  // and outlive it.
  std::map<Enum_Bonus, int32_t> bought{{Enum_Bonus::Damage, 2}, {Enum_Bonus::Rage, 1}, {Enum_Bonus::Multishot, 3}};
  NeighbourEntry<int32_t(Enum_Bonus)> levels(FighterNeighbours::EventBonusLevel,
                                             [&](Enum_Bonus bonus) { return bought[bonus]; });
  NeighbourEntry<float(int32_t, Enum_Bonus)> values(
      FighterNeighbours::EventBonusValue,
      [](int32_t level, Enum_Bonus bonus) { return level * (bonus == Enum_Bonus::Damage ? 0.15f : 1.7f); });
  CharacterBase* mage = Fighter(C::Mage);
  mage->SkillsDistributedPoints = AllSkills();
  mage->SetupPassiveSkills();
  EXPECT_EQ(Points(mage, S::MasterLevel), 3);
  EXPECT_EQ(Points(mage, S::E_Damage), 2);
  EXPECT_EQ(Points(mage, S::E_HP), 0);
  // Three resets at 2 each give 6. The event values are level times the faked value: damage 2 *
  // 0.15 = 0.3, which keeps its fraction, rage 1 * 1.7 = 1.7 cut to 1, and multishot 3 * 1.7 = 5.1
  // cut to 5.
  EXPECT_FLOAT_EQ(mage->Master_Story_HP_Bonus, 6);
  EXPECT_FLOAT_EQ(mage->E_Damage, 0.3f);
  EXPECT_EQ(mage->E_Rage, 1) << "1.7 as a whole number";
  EXPECT_EQ(mage->E_Multishot, 5);
}

// The MasterLevel entry works as a switch. Without it the four resets give nothing; with it the
// bonus is 4 * 2 = 8, taken from the current reset count and not from the entry's own 1 point,
// which would give 2.
TEST_F(FighterStorySkills, StoryBonusesNeedAMasterEntryAndFollowTheCurrentResetCount) {
  StoryManager::SetStoryLevel(4);
  remote.remote["_GAME_STORY_RESET_HP_BONUS"] = "2";
  CharacterBase* fighter = Fighter(C::WeaponShield);
  fighter->SkillsDistributedPoints = std::map<S, int32_t>{};
  fighter->LoadPassiveSkills();
  EXPECT_EQ(fighter->Master_Story_HP_Bonus, 0);
  fighter->SkillsDistributedPoints = std::map<S, int32_t>{{S::MasterLevel, 1}};
  fighter->LoadPassiveSkills();
  EXPECT_FLOAT_EQ(fighter->Master_Story_HP_Bonus, 8);
}

}  // namespace
