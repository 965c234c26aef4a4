// A weapon's contact becoming a hit: whether it lands (vulnerability,
// charge, shield, dodge), the attack type a chain swing lands as, strong
// blows of the chain, forced damage, fireballs, multi-blows in real time,
// contacts through the physics (the side's tags, head and body boxes, the
// bow that never strikes, the shield's forwarded contacts).

#include <gtest/gtest.h>

#include "app/popups/VARNPopupManager.h"
#include "combat/items/ShieldController.h"
#include "combat/skills/FireballsController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// Builds a fresh attacker and target for a blow, calls DealDamage directly and reads the target's
// lost health, so no physics takes part in these cases. Random draws come from a queue: HitRolls
// fills it before a blow, and the count left over shows how far the rules got. Flags on the rig
// and on the weapon steer the result, and a blow may change them, so each must be set before
// DealDamage and set again before the next blow. Later blows of a multi-blow arrive only as the
// host steps. The contact cases further down reach the same damage path through colliders instead.
class WeaponHit : public Testing::WeaponFixture {};

// The chance is 0.8, so an arena enemy has 0.8 / 4 = 0.2: a roll of 0.15 dodges and 0.25 does not.
// The same 0.25 dodges in the rows that keep the full chance, which need a roll above 0.8 to be
// hit.
TEST_F(WeaponHit, AComputerEnemyInAnArenaFightDodgesAQuarterOfItsChance) {
  struct Case {
    const char* name;
    // The fourth row keeps ArenaBattle and changes only the mode, which shows that the game type
    // alone does not cut the chance.
    GameMode mode;
    GameType type;
    bool targetIsEnemy;
    float roll;
    bool dodged;
  };
  const Case cases[] = {
      {"arena enemy, under a quarter of 0.8", GameMode::SinglePlayer, GameType::ArenaBattle, true, 0.15f, true},
      {"arena enemy, above a quarter of 0.8", GameMode::SinglePlayer, GameType::ArenaBattle, true, 0.25f, false},
      {"the player in the arena keeps its chance", GameMode::SinglePlayer, GameType::ArenaBattle, false, 0.25f, true},
      {"an enemy elsewhere keeps its chance", GameMode::MultiPlayer, GameType::ArenaBattle, true, 0.25f, true},
      {"above the chance", GameMode::MultiPlayer, GameType::QuickMatch, true, 0.85f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    CharacterBase* attacker = Fighter(0, !c.targetIsEnemy);
    CharacterBase* target = Fighter(100, c.targetIsEnemy);
    // Pins the chance to a known number, so that the rolls of the table can sit just to either
    // side of the threshold.
    target->IS_FORCED_DODGE = true;
    target->FORCED_DODGE = 0.8f;
    WeaponController* weapon = Arm(attacker);
    // Opened here so that the check after the blow can see it closed. A dodged blow uses up the
    // swing just as a landed one does.
    attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
    // The first value queued is the dodge roll. Seven are queued, so a dodge, which ends the blow
    // at once, leaves six.
    HitRolls(c.roll);
    weapon->DealDamage(target->Skeleton.Get(), false);
    EXPECT_EQ(Lost(target), c.dodged ? 0 : kDamage);
    EXPECT_FALSE(attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled);
    if (c.dodged) {
      EXPECT_EQ(target->Skeleton->damageDisplay->LastShown().text, VARNPopupManager::Localized("ID_DODGE"));
      EXPECT_FALSE(target->Skeleton->isVulnerable);
      // Nothing but the dodge roll was drawn.
      EXPECT_EQ(rolls->PendingValues(), 6u);
      // The two steps bracket the 0.35 s: after 0.3 s the target is still invulnerable, after 0.4
      // s it no longer is.
      host.StepSeconds(0.3);
      EXPECT_FALSE(target->Skeleton->isVulnerable);
      host.StepSeconds(0.1);
      EXPECT_TRUE(target->Skeleton->isVulnerable) << "invulnerable for 0.35 s";
    }
    // The next case puts a new pair at the same places, so the old one goes first. The unread
    // rolls are drained too, or the next blow would draw them as its own.
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

TEST_F(WeaponHit, AChargingAttackerIsNeverDodged) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  target->IS_FORCED_DODGE = true;
  target->FORCED_DODGE = 0.85f;
  WeaponController* weapon = Arm(attacker);
  attacker->Skeleton->IsWhileCharge = true;
  // The lowest possible roll would be a dodge against 0.85, so only the charge can explain the
  // hit.
  HitRolls(0);
  weapon->DealDamage(target->Skeleton.Get(), false);
  // A charge lands as a skill blow, and the weapon's next swings are plain.
  EXPECT_FLOAT_EQ(Lost(target), 140);
  EXPECT_FALSE(weapon->isFromSkill);
}

// One pair serves all rows, since no row should change the target's health.
// ForcedIgnoreVulnerability overrides isVulnerable alone; a charge or a shield stops the blow
// whatever the weapon says.
TEST_F(WeaponHit, AChargingOrShieldedTargetIsNeverHit) {
  struct Case {
    const char* name;
    bool charging, shielded, ignoreVulnerability;
  };
  const Case cases[] = {
      {"charging", true, false, false},
      {"behind a shield", false, true, false},
      {"charging, even for a weapon that ignores vulnerability", true, false, true},
      {"shielded, even for a weapon that ignores vulnerability", false, true, true},
  };
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  WeaponController* weapon = Arm(attacker);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->Skeleton->IsWhileCharge = c.charging;
    target->Skeleton->IsProtectedByShield = c.shielded;
    weapon->ForcedIgnoreVulnerability = c.ignoreVulnerability;
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);
    EXPECT_FLOAT_EQ(Lost(target), 0);
    // All seven queued values remain, so the refusal comes before the first draw. A dodge rolled
    // here would shift every later draw by one.
    EXPECT_EQ(rolls->PendingValues(), 7u) << "not even the dodge is rolled";
    while (rolls->PendingValues() > 0) rolls->Value();
  }
  // A rig that is only not vulnerable is hit by a weapon that ignores it.
  target->Skeleton->IsWhileCharge = target->Skeleton->IsProtectedByShield = false;
  // With charge and shield cleared, this is the one thing left that can stop the blow.
  target->Skeleton->isVulnerable = false;
  weapon->ForcedIgnoreVulnerability = false;
  // No rolls are queued for this blow, because a refused one draws none.
  weapon->DealDamage(target->Skeleton.Get(), false);
  EXPECT_FLOAT_EQ(Lost(target), 0);
  // The target is unchanged from the refused blow; the weapon's flag is the sole difference
  // between losing nothing and losing kDamage.
  weapon->ForcedIgnoreVulnerability = true;
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

// The rig names the next step of its chain while a swing lands.
TEST_F(WeaponHit, AChainSwingLandsAsTheStepBeforeTheRigsNextAndCountsAsSuccessful) {
  // The losses tell the steps apart: 100 for the first, 110 for the second, 120 for the third. A
  // rig naming AttackChain3 therefore lands the second step for 110, and one naming AttackChain1
  // has wrapped round and lands the third for 120. Jump and stab attacks are not shifted and do
  // not count.
  struct Case {
    EnumAttackType rigNext;
    float lost;
    bool counted;
  };
  const Case cases[] = {
      {EnumAttackType::AttackChain2, 100, true},  // the first swing
      {EnumAttackType::AttackChain3, 110, true},
      {EnumAttackType::AttackChain1, 120, true},  // the third
      {EnumAttackType::AttackFromJump, 130, false},
      {EnumAttackType::AttackStab, 150, false},
  };
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  WeaponController* weapon = Arm(attacker);
  SkeletonController* rig = attacker->Skeleton.Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.rigNext));
    // Restored for each row so that Lost reads this blow alone and not the sum of the rows before.
    target->HP = kMaxHP;
    rig->AttackType = c.rigNext;
    // The count and the hit flag start clean, since a counted row would otherwise leave them set
    // for the jump and stab rows, which must not set them.
    rig->SuccessfulChainAttacks = 0;
    rig->IsBasicAttackHit = false;
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);
    EXPECT_FLOAT_EQ(Lost(target), c.lost);
    EXPECT_EQ(rig->SuccessfulChainAttacks, c.counted ? 1 : 0);
    EXPECT_EQ(rig->IsBasicAttackHit, c.counted);
  }
  // A weapon's own attack type stands as it is; a lying attacker's chain hit
  // is not counted.
  target->HP = kMaxHP;
  // Were the step shifted as for the rig's own type, this would land as the second for 110. The
  // loss of 120 shows that the forced type is taken literally.
  weapon->ForcedAttackType = EnumAttackType::AttackChain3;
  rig->SuccessfulChainAttacks = 0;
  // The blow still deals its full damage while the attacker lies; only the count is withheld.
  rig->CurrentAnimation = EnumSkeletonAnimation::Lay;
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  EXPECT_FLOAT_EQ(Lost(target), 120);
  EXPECT_EQ(rig->SuccessfulChainAttacks, 0);
}

// An archer's or a mage's chain never advances: their close-range blow
// lands as the first step, never as the third.
TEST_F(WeaponHit, ARangedClassesBlowLandsAsTheRigsOwnStep) {
  // These two classes skip the step back that melee classes get.
  for (const EnumClass type : {EnumClass::Archer, EnumClass::Mage}) {
    SCOPED_TRACE(EnumName(type));
    CharacterBase* attacker = Fighter(0, false, type);
    CharacterBase* target = Fighter(100, true);
    WeaponController* weapon = Arm(attacker);
    // For a melee rig this value means that the third step is landing, for 120. The expected 100
    // shows that no shift took place.
    attacker->Skeleton->AttackType = EnumAttackType::AttackChain1;
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);
    EXPECT_FLOAT_EQ(Lost(target), 100);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

// The threshold includes the blow being dealt: a player with 5 counted hits makes it 6 and strikes
// hard, while one with 4 reaches 5 and does not. A computer enemy needs 8 before, making 9.
TEST_F(WeaponHit, TheThirdChainBlowIsStrongAfterSixChainHitsOrNineForAComputerEnemy) {
  struct Case {
    const char* name;
    bool computerEnemy;
    int32_t before;  // successful chain hits before this one
    bool strong;
  };
  const Case cases[] = {
      {"player, sixth chain hit", false, 5, true},
      {"player, fifth chain hit", false, 4, false},
      {"computer enemy, ninth chain hit", true, 8, true},
      {"computer enemy, eighth chain hit", true, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(0, c.computerEnemy);
    CharacterBase* target = Fighter(100, !c.computerEnemy);
    WeaponController* weapon = Arm(attacker);
    SkeletonController* rig = attacker->Skeleton.Get();
    rig->IsWhileAttackChain = true;
    // Naming the first step as next makes the landing blow the third one, so it costs 120 in all
    // rows, strong or light.
    rig->AttackType = EnumAttackType::AttackChain1;
    rig->SuccessfulChainAttacks = c.before;
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);
    EXPECT_FLOAT_EQ(Lost(target), 120);
    // A light blow adds itself, 4 becoming 5 or 7 becoming 8, while a strong one starts the count
    // again at 0.
    EXPECT_EQ(rig->SuccessfulChainAttacks, c.strong ? 0 : c.before + 1) << "a strong blow resets the count";
    // A strong blow knocks the target down; a light one only hurts it.
    EXPECT_EQ(target->Skeleton->CurrentAnimation == EnumSkeletonAnimation::Lay, c.strong);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
  }
}

TEST_F(WeaponHit, StrongBlowsFromTheJumpOutOfTheAirAndInSumoFollowTheirChances) {
  // Each row fixes the situation and the exact rolls it should draw, so it checks the chance and
  // also whether a roll is made at all.
  struct Case {
    const char* name;
    bool computerEnemy;
    EnumClass attackerType, targetType;
    bool fromJump, targetJumps, sumo;
    // Empty where the rules make no further roll, as for a target of a shield class. An unexpected
    // draw would show up in the count of pending values.
    std::initializer_list<float> strongRolls;  // after the jump roll
    float jumpRoll;
    bool strong;
  };
  using C = EnumClass;
  // The limits are inclusive: 0.2 strikes a jumping target out of the air and 0.21 does not, and
  // in sumo 0.125 fells a grounded target while 0.13 fails. A computer enemy already misses with
  // 0.11 in the air. The archer's jump attack gets a jump roll of 0, the best there is, and still
  // is not strong.
  const Case cases[] = {
      {"struck out of the air", false, C::WeaponShield, C::Archer, false, true, false, {0.2f}, 1, true},
      {"not struck out of the air", false, C::WeaponShield, C::Archer, false, true, false, {0.21f}, 1, false},
      {"a computer strikes out of the air less", true, C::WeaponShield, C::Archer, false, true, false, {0.11f}, 1,
       false},
      {"a shield class is never struck out of the air", false, C::WeaponShield, C::Paladin, false, true, false, {}, 1,
       false},
      {"a jump attack on a jumping target", false, C::WeaponShield, C::WeaponShield, true, true, false, {}, 0.4f,
       true},
      {"a computer's jump attack on a jumping target", true, C::WeaponShield, C::WeaponShield, true, true, false, {},
       0.21f, false},
      {"an archer's jump attack", false, C::Archer, C::WeaponShield, true, false, false, {}, 0, false},
      {"sumo, grounded target", false, C::WeaponShield, C::WeaponShield, true, false, true, {0.125f}, 1, true},
      {"sumo, grounded target, above the chance", false, C::WeaponShield, C::WeaponShield, true, false, true,
       {0.13f}, 1, false},
      {"sumo, a computer against a jumping target", true, C::WeaponShield, C::WeaponShield, true, true, true,
       {0.65f}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(0, c.computerEnemy, c.attackerType);
    CharacterBase* target = Fighter(100, !c.computerEnemy, c.targetType);
    WeaponController* weapon = Arm(attacker);
    if (c.fromJump) attacker->Skeleton->AttackType = EnumAttackType::AttackFromJump;
    target->Skeleton->IsWhileJump = c.targetJumps;
    // The first 1 keeps the target from dodging. A jump roll of 1 keeps the jump rule from making
    // the blow strong, which leaves the outcome to the later rolls.
    HitRolls(1, c.jumpRoll);
    // Queued behind the values of HitRolls, because these are drawn after them.
    rolls->PushValues(c.strongRolls);
    // Waits for a strong jump blow, which draws an integer for the number of hits to skip. Rows
    // that do not draw it leave it for the drain at the end of the loop.
    rolls->PushInt(1);
    // The second argument turns the sumo chances on.
    weapon->DealDamage(target->Skeleton.Get(), c.sumo);
    EXPECT_EQ(rolls->PendingValues(), 0u) << "every roll the rules draw, no more";
    EXPECT_EQ(target->Skeleton->CurrentAnimation == EnumSkeletonAnimation::Lay, c.strong);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingInts() > 0) rolls->Range(0, 10);
  }
}

// After a strong jump blow the weapon keeps a count of coming hits whose jump roll is ignored. The
// count is drawn at random and drops by one with each hit.
TEST_F(WeaponHit, AStrongBlowFromAJumpSkipsTheJumpRollOnTheNextHitsItDraws) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  WeaponController* weapon = Arm(attacker);
  attacker->Skeleton->AttackType = EnumAttackType::AttackFromJump;
  HitRolls(1, 0.15f);  // at the grounded target's chance
  // This draw becomes the number of hits to skip, as the check of isStrongHitFromJumpLastTime
  // shows.
  rolls->PushInt(2);
  weapon->DealDamage(target->Skeleton.Get(), false);
  EXPECT_EQ(target->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Lay);
  EXPECT_EQ(weapon->isStrongHitFromJumpLastTime, 2);
  EXPECT_EQ(rolls->PendingInts(), 0u);
  // Two more hits: the jump roll is drawn but counts for nothing.
  for (int hit = 0; hit < 2; ++hit) {
    // Stands the target up again, as the strong blow left it lying.
    target->Skeleton->Idle(true);
    // A jump roll of 0 would make the blow strong if it counted. It is still drawn, so the order
    // of the later rolls stays the same whether or not the hit is being skipped.
    HitRolls(1, 0);
    weapon->DealDamage(target->Skeleton.Get(), false);
    // No knock-down: a strong hurt would lower the damage the target takes.
    EXPECT_FLOAT_EQ(target->Skeleton->ReceivedDamageFactor, 1);
    EXPECT_EQ(rolls->PendingValues(), 0u);
  }
  // Two hits took the count from 2 to 0, so the skipping ends here.
  EXPECT_EQ(weapon->isStrongHitFromJumpLastTime, 0);
}

TEST_F(WeaponHit, ForcedDamageIsDealtRoundedDown) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  WeaponController* weapon = Arm(attacker);
  weapon->ForcedDamage = true;
  // A fraction of .7 tells rounding down from rounding to nearest: 99 against 100.
  weapon->ForcedDamageValue = 99.7f;
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  EXPECT_FLOAT_EQ(Lost(target), 99);
}

// The damage grows with the distance flown: the same roll gives 125 at the staff and 137 halfway.
// In a big event the halfway fireball deals 100. A roll of 0.5 would round down to nothing, so the
// floor of 1 applies.
TEST_F(WeaponHit, AFireballCarriesItsShareOfTheDamageButAtLeastOne) {
  struct Case {
    const char* name;
    float rolled;
    float flown;  // share of the maximum distance
    bool bigEvent;
    float lost;
  };
  CharacterBase* attacker = Fighter(0, false, EnumClass::Mage);
  CharacterBase* target = Fighter(100, true);
  WeaponController* staff = Arm(attacker);
  auto* launcher = staff->GetGameObject()->AddComponent<FireballsController>();
  // The staff must know its launcher before initProjectiles, which fills the list of fireballs
  // checked next.
  staff->Fireballs = launcher;
  staff->initProjectiles();
  ASSERT_FALSE(launcher->Fireballs().empty());
  FireballProjectileController* projectile = launcher->Fireballs().front().Get();
  // Each fireball is a weapon in its own right, apart from the staff. The blows below are dealt
  // through it, so its own flags apply.
  WeaponController* fireball = projectile->WeaponComponent.Get();
  ASSERT_NE(fireball, nullptr);
  EXPECT_TRUE(fireball->isFireball);
  // Would add two later blows to a melee swing; it is set here to show that a fireball ignores it.
  attacker->E_MultiBlow = 2;
  const Case cases[] = {
      {"at the staff", kDamage, 0, false, 125},
      {"halfway", kDamage, 0.5f, false, 137},
      {"big event", kDamage, 0.5f, true, 100},
      {"a tiny roll", 0.5f, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->HP = kMaxHP;
    // Stands in for the damage roll, so that the loss depends only on the distance and the event.
    attacker->FORCED_DAMAGE = c.rolled;
    GameManager::IsBigEvent = c.bigEvent;
    projectile->maxDistance = 400;
    // Sets the flight directly instead of moving the projectile: a share of 0.5 makes 200 of 400.
    projectile->FireballDistancePassed = 400 * c.flown;
    // Needed for every row, because the hit clears it.
    fireball->IsForcedActiveToDealDamage = true;
    HitRolls();
    fireball->DealDamage(target->Skeleton.Get(), false);
    EXPECT_FLOAT_EQ(Lost(target), c.lost);
    EXPECT_FALSE(fireball->IsForcedActiveToDealDamage) << "a fireball hits once";
    // Long enough for the later blows of a multi-blow, which come at 0.05 s and 0.1 s.
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Lost(target), c.lost) << "one blow, whatever the multi-blow";
  }
  // The flag is static and would outlive this test.
  GameManager::IsBigEvent = false;
}

// The value 2 means two blows on top of the first, so the target loses three times kDamage in the
// end.
TEST_F(WeaponHit, AMultiBlowDeliversItsLaterBlowsInRealTimeAndColoured) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  WeaponController* weapon = Arm(attacker);
  attacker->E_MultiBlow = 2;
  // Slowed game time does not slow the blows.
  Engine::Time::SetTimeScale(0.25f);
  // Frames of 0.01 s put the second blow exactly on the fifth frame. In game time at a quarter
  // speed those five frames are only 0.0125 s, so a timer on scaled time would still be waiting.
  host.SetFrameTime(0.01f);
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  // A reference, so LastShown gives the newest number after each step.
  const DamageDisplayController& shown = *target->Skeleton->damageDisplay;
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  EXPECT_EQ(shown.LastShown().colour, Engine::Color::white());
  // At 0.04 s the second blow is still due; one more frame brings it.
  host.Step(4);
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  host.Step(1);
  EXPECT_FLOAT_EQ(Lost(target), 2 * kDamage) << "the second blow at 0.05 s";
  EXPECT_EQ(shown.LastShown().colour, (Engine::Color{0.5f, 0, 1, 1}));
  host.Step(4);
  EXPECT_FLOAT_EQ(Lost(target), 2 * kDamage);
  host.Step(1);
  EXPECT_FLOAT_EQ(Lost(target), 3 * kDamage) << "the third at 0.1 s";
  EXPECT_EQ(shown.LastShown().colour, (Engine::Color{0.5f, 0, 1, 1}));
  // Far past the third blow, to show that no fourth one follows.
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Lost(target), 3 * kDamage);
  Engine::Time::SetTimeScale(1);
}

TEST_F(WeaponHit, LaterBlowsDieWithTheWeaponAndSkipATargetThatCannotBeHit) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(100, true);
  attacker->E_MultiBlow = 2;
  WeaponController* weapon = Arm(attacker);
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  // The first blow has landed and two are pending. They belong to the weapon and go with it,
  // though attacker and target live on.
  Engine::Object::Destroy(weapon->GetGameObject());
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Lost(target), kDamage);

  target->HP = kMaxHP;
  // The same fighter gets a new weapon, since the old one is destroyed.
  weapon = Arm(attacker);
  HitRolls();
  weapon->DealDamage(target->Skeleton.Get(), false);
  // Raised after the first blow landed. Each later blow checks the target when it falls due, not
  // when the swing hit, so both are dropped.
  target->Skeleton->IsProtectedByShield = true;
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

// All rows carry the same multi-blow of 2, so the differences come from the weapon, the class and
// the charge.
TEST_F(WeaponHit, ProjectilesRangedClassesAndChargesDeliverOneBlow) {
  struct Case {
    const char* name;
    EnumClass type;
    bool arrow, charging;
    int32_t blows;
  };
  const Case cases[] = {
      {"a melee swing", EnumClass::WeaponShield, false, false, 3},
      {"an arrow", EnumClass::Archer, true, false, 1},
      {"a ranged class's own weapon", EnumClass::Mage, false, false, 1},
      {"a charge", EnumClass::WeaponShield, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(0, false, c.type);
    CharacterBase* target = Fighter(100, true);
    attacker->E_MultiBlow = 2;
    WeaponController* weapon = Arm(attacker);
    weapon->isArrow = c.arrow;
    attacker->Skeleton->IsWhileCharge = c.charging;
    // The first blow: a melee rig already names the next step, a ranged one its own.
    attacker->Skeleton->AttackType = SkeletonController::IsMeleeClass(c.type) ? EnumAttackType::AttackChain2
                                                                               : EnumAttackType::AttackChain1;
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);
    host.StepSeconds(0.2);
    // A charge costs 140 once, and a plain first step 100 per blow, which makes 300 for the melee
    // swing.
    const float perBlow = c.charging ? 140 : 100;
    EXPECT_FLOAT_EQ(Lost(target), perBlow * static_cast<float>(c.blows));
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

// ---- contacts through the physics ----

class WeaponContact : public Testing::WeaponFixture {
 protected:
  // An attacker at 0 in a damaging swing whose weapon box then reaches the
  // target's body at 30.
  void Meet(EnumClass type, bool targetIsEnemy = true) {
    // The attacker takes the side opposite to the target, as a weapon passes over bodies of its
    // own side.
    attacker = Fighter(0, !targetIsEnemy, type);
    // Parked far away, so that nothing touches while the weapon is armed and started.
    target = Fighter(500, targetIsEnemy);
    weapon = Arm(attacker, {20, 20}, {20, 50});
    host.Step();  // the weapon starts
    attacker->Skeleton->IsWhileAttack = true;
    // The window must be open before the boxes meet, which is why the target moves last.
    attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
    target->GetTransform()->SetPosition({30, -70, 0});
  }
  void Fixed(int steps = 3) {
    for (int i = 0; i < steps; ++i) {
      // The hit may fall in any of the steps, so each one brings a full set of seven. Rolls of 1
      // keep the target from dodging.
      rolls->PushValues({1, 1, 1, 1, 1, 1, 1});
      host.StepSeconds(0.02);
    }
  }
  // Filled by Meet, or by the test itself where it needs another layout.
  CharacterBase* attacker = nullptr;
  CharacterBase* target = nullptr;
  WeaponController* weapon = nullptr;
};

TEST_F(WeaponContact, ASwingThatMeetsTheOtherSidesBodyHitsOnce) {
  Meet(EnumClass::WeaponShield);
  // The boxes stay together for all three steps, yet only the first hit counts, because it closes
  // the window.
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  EXPECT_FALSE(attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled) << "one hit per swing";
}

TEST_F(WeaponContact, OnlyADamagingSwingOrAForcedWeaponHits) {
  Meet(EnumClass::WeaponShield);
  // Meet has opened the window, but no step has run since the boxes came together, so closing it
  // here is in time.
  attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = false;
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), 0);
  // A new touch of a weapon that is forced active.
  weapon->GetGameObject()->SetActive(false);
  Fixed(1);
  weapon->GetGameObject()->SetActive(true);
  weapon->IsForcedActiveToDealDamage = true;
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

// The rig's own attack opens and closes the window by its clip's events; a
// touch outside it deals nothing, and a blow that missed breaks the count.
TEST_F(WeaponContact, AnAttacksTouchHitsOnlyInsideItsDamageWindow) {
  Meet(EnumClass::WeaponShield);
  SkeletonController* rig = attacker->Skeleton.Get();
  // Meet sets these by hand. They are cleared so that Attack and the clip's events do it instead.
  rig->IsWhileAttack = rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
  rig->AttackType = EnumAttackType::AttackChain1;
  // Starts above zero so that the reset by a missed blow can be seen.
  rig->SuccessfulChainAttacks = 2;
  // The boxes overlap throughout, so a fresh touch is made by taking the weapon out for one step.
  auto touchAgain = [&] {
    weapon->GetGameObject()->SetActive(false);
    Fixed(1);
    weapon->GetGameObject()->SetActive(true);
    Fixed();
  };
  rig->Attack();
  ASSERT_TRUE(rig->IsWhileAttack);
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), 0) << "before the window";
  // Closing the window is where the rig judges the swing. No hit was recorded, so the count falls
  // from 2 to 0.
  rig->stopDoingDamageInAttackAniamtion();
  EXPECT_EQ(rig->SuccessfulChainAttacks, 0) << "the blow missed";
  rig->startDoingDamageInAttackAnimation();
  touchAgain();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  // This time a hit was recorded, so closing the window leaves the count at 1.
  rig->stopDoingDamageInAttackAniamtion();
  EXPECT_EQ(rig->SuccessfulChainAttacks, 1) << "the blow hit";
  touchAgain();
  EXPECT_FLOAT_EQ(Lost(target), kDamage) << "after the window";
}

TEST_F(WeaponContact, AWeaponHitsTheHeadAndTheBodyOfTheOtherSideOnly) {
  struct Case {
    const char* name;
    const char* tag;
    bool head;  // a head box hangs a level deeper, beside the head
    bool hits;
  };
  // The tag decides, not the owner: the box tagged PlayerBody also hangs under the enemy's rig and
  // is still passed over.
  const Case cases[] = {
      {"the other side's body", "EnemyBody", false, true},
      {"the other side's head", "EnemyHead", true, true},
      {"its own side's body", "PlayerBody", false, false},
      {"something else", "Ground", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attacker = Fighter(0, false);
    target = Fighter(500, true);
    // The weapon's box hangs 300 to the side, between the fighters at 0 and 500, so that it meets
    // the box added below and not the target's own.
    weapon = Arm(attacker, {20, 20}, {300, 0});
    host.Step();
    attacker->Skeleton->IsWhileAttack = attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
    // Beside the body box under the hips, or beside the head under the body.
    Engine::Transform* parent = target->Skeleton->Container->GetTransform()->Children().front();
    if (c.head) parent = parent->Children().front();
    Engine::GameObject* box = Engine::GameObject::Create("Box", parent);
    box->SetTag(c.tag);
    box->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{10, 10}, true);
    // Set as a world position after parenting, so both depths of the hierarchy end up at the same
    // spot.
    box->GetTransform()->SetPosition({300, -70, 0});
    Fixed();
    EXPECT_FLOAT_EQ(Lost(target), c.hits ? kDamage : 0);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

TEST_F(WeaponContact, TheBowsOwnBoxHitsNothing) {
  Meet(EnumClass::Archer);
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), 0);
  // The box is still there and merely disabled, so the missing hit is not due to a missing
  // collider.
  ASSERT_NE(weapon->WeaponCollider.Get(), nullptr);
  EXPECT_FALSE(weapon->WeaponCollider->Enabled());
}

TEST_F(WeaponContact, AShieldsContactCountsAsItsWeapons) {
  attacker = Fighter(0, false);
  target = Fighter(500, true);
  weapon = Arm(attacker);  // no box of its own
  // Same size and place as the weapon box in Meet, so the same move of the target brings the
  // contact.
  Engine::GameObject* object = Engine::GameObject::Create("Shield", attacker->Skeleton->GetTransform());
  object->GetTransform()->SetLocalPosition({20, 50, 0});
  object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{20, 20}, true);
  auto* shield = object->AddComponent<ShieldController>();
  // The shield deals no damage itself; it hands its contacts to this weapon, which applies its
  // usual rules.
  shield->WeaponToPassColliders = weapon;
  host.Step();
  // The window belongs to the rig, so the shield's contact is held to it like the weapon's own.
  attacker->Skeleton->IsWhileAttack = attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
  target->GetTransform()->SetPosition({30, -70, 0});
  Fixed();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

TEST_F(WeaponContact, TheSurvivalTowersListAndTheWorldBossChooseWhoIsHit) {
  Meet(EnumClass::WeaponShield);
  // Follows the first children down from the container, through the hips, to the object that
  // carries the body box.
  Engine::Collider* body = target->Skeleton->Container->GetTransform()->Children().front()->Children().front()
                               ->GetGameObject()->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(body, nullptr);
  auto swing = [&] {
    // Reopened on every call, since a hit closes it and would make the next swing deal nothing.
    attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
    HitRolls();
    // Calls the contact handler directly, so that repeated swings need no new touch from the
    // physics.
    weapon->detectCollision(body);
    while (rolls->PendingValues() > 0) rolls->Value();
  };
  GameManager::CurrentGameType = GameType::SurvivalTower;
  // The position of this fighter in the weapon's list: {true, false} bars fighter 1 and {false,
  // true} allows it.
  target->indexHelper = 1;
  weapon->isForcedActiveToDealDamageList = {true, false};
  swing();
  EXPECT_FLOAT_EQ(Lost(target), 0) << "this weapon may no longer hit fighter 1";
  weapon->isForcedActiveToDealDamageList = {false, true};
  swing();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  // A bash in the tower needs a list.
  weapon->isForcedActiveToDealDamageList.clear();
  // With the list empty, a bash adds nothing, so the loss stays at the one hit from before.
  attacker->Skeleton->IsWhileBash = true;
  swing();
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
  attacker->Skeleton->IsWhileBash = false;

  // In the world boss's fight the player's weapon always hits the boss.
  GameManager::CurrentGameType = GameType::WorldBoss;
  CharacterBase* boss = Fighter(900, true);
  // The collider passed in is still the first target's, yet the blow lands on the boss and the
  // target's loss does not grow.
  swing();
  EXPECT_FLOAT_EQ(Lost(boss), kDamage);
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

}  // namespace
