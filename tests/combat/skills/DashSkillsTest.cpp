// Charge and Shadow Strike: the level scaling from their data files, the
// dash's timeline, the close-range shortcut, the hits of a real dash
// through the weapon's contacts (one for Charge, one per opponent for
// Shadow Strike in the tower), the top-level heal, the computer opponent's
// answer and the safety end that outlives the skill and the fighter.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/skills/SkillController_Charge.h"
#include "combat/skills/SkillController_ShadowStrike.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillTestKit.h"

namespace Quenthal::Testing {
namespace {

// Plays Charge and Shadow Strike on a stepped clock and checks the flags they set on the rig, the
// fighter and its weapon, along with the damage dealt. A test arms its fighters, builds a skill
// with GiveDash, starts it with Dash, or with a direct PlaySkill when it has to be forced, and
// then steps to times counted from the start. RunTo halts on the last frame that does not pass the
// time asked for, so two calls can stand on either side of an event. Where the hit comes at once,
// the checks run before a frame is stepped.
class DashSkills : public DashFixture {
 protected:
  // Steps the frames of 1/60 s that end by `seconds` after `start`.
  void RunTo(float start, float seconds) {
    while (Engine::Time::CurrentTime() - start + kFrame <= seconds + 1e-4f) host.Step();
  }
  // RunTo adds one frame before comparing, so this has to match the host's step. With 1/60 s,
  // asking for 0.04 s stops at 0.033 s and asking for 0.06 s stops at 0.05 s.
  static constexpr float kFrame = 1.0f / 60;
  float Now() const { return Engine::Time::CurrentTime(); }
};

TEST_F(DashSkills, LevelsScaleTheFilesCooldownAndDamage) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    float cooldown;
    float damage;
    bool maxLevel;
  };
  // Levels 0 and 1 share the base, and a level above the first adds 0.15: Charge at 4 is 1.5 + 3 x
  // 0.15 = 1.95, Shadow Strike 1.4 + 0.45 = 1.85. Level -1 halves the damage and makes the
  // cool-down half as long again, 8 to 12 and 11 to 16.5. The top-level flag is up from level 3.
  const Case cases[] = {
      {EnumSkillType::Charge, -1, 12, 0.75f, false},  // present without points
      {EnumSkillType::Charge, 0, 8, 1.5f, false},
      {EnumSkillType::Charge, 1, 8, 1.5f, false},
      {EnumSkillType::Charge, 2, 8, 1.65f, false},
      {EnumSkillType::Charge, 3, 8, 1.8f, true},
      {EnumSkillType::Charge, 4, 8, 1.95f, true},
      {EnumSkillType::ShadowStrike, -1, 16.5f, 0.7f, false},
      {EnumSkillType::ShadowStrike, 1, 11, 1.4f, false},
      {EnumSkillType::ShadowStrike, 4, 11, 1.85f, true},
  };
  CharacterBase* owner = Armed(0, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    SkillController_Dash* skill = GiveDash<SkillController_Dash>(owner, c.type, c.level);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_HealPercent, 0.05f);
    EXPECT_EQ(skill->IsMaxLevel, c.maxLevel);
    // Setting the level changes the length of the cool-down but does not start it, so a new skill
    // is ready at once.
    EXPECT_EQ(skill->Skill_CD_Timer, 0);
  }
}

TEST_F(DashSkills, PostSetupTakesTheFightersLevelAndAMythicChargeTwoUses) {
  struct Case {
    EnumSkillType type;
    bool mythic;
    bool twoUses;
  };
  const Case cases[] = {
      {EnumSkillType::Charge, true, true},
      {EnumSkillType::Charge, false, false},
      {EnumSkillType::ShadowStrike, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.mythic ? " mythic" : ""));
    CharacterBase* owner = Armed(0, false);
    owner->isMythic = c.mythic;
    // The skill is built at level 1 while the points say 4. The top-level flag can thus be true
    // only if PostSetup reads the level again from the fighter.
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{c.type, 4}};
    SkillController* skill = GiveDash<SkillController_Dash>(owner, c.type, 1);
    skill->PostSetup(owner);
    EXPECT_EQ(skill->useCounter, c.twoUses);
    EXPECT_TRUE(skill->IsMaxLevel) << "level 4 from the fighter's points";
  }
}

TEST_F(DashSkills, AnUninterruptedChargeFollowsItsTimeline) {
  CharacterBase* owner = Armed(0, false);
  // The weapon reaches 120 and the dash is 275 long, so 395 is the farthest the blow could get. At
  // 900 the opponent is never touched and the whole timeline runs.
  CharacterBase* target = Armed(900, true);
  SkeletonController* rig = owner->Skeleton.Get();
  auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge);
  ASSERT_FALSE(rig->IsFlipped);
  int finished = 0;
  const float startX = owner->GetTransform()->Position().x;
  // The speed is 2.5 x 1.1 = 2.75, which makes the dash 275 long.
  const float dash = owner->MovementSpeed() * 100;
  const float start = Now();
  Dash(skill, owner, target, [&finished] { ++finished; });

  EXPECT_TRUE(rig->IsWhileCharge);
  EXPECT_EQ(rig->AttackType, EnumAttackType::AttackSkill);
  EXPECT_FALSE(owner->isControlsAvailable);
  // Checked before a frame has run: these states are set by PlaySkill itself, not by a later
  // timer.
  EXPECT_TRUE(owner->UpdateClamp);
  EXPECT_TRUE(Effect(skill, 0)->ActiveSelf());
  EXPECT_FALSE(Effect(skill, 1)->ActiveSelf());
  EXPECT_GT(skill->Skill_CD_Timer, 0) << "the cool-down started";

  RunTo(start, 0.04f);
  EXPECT_FALSE(rig->IsWhileChargeDealingDamage) << "not harmful before 0.05 s";
  RunTo(start, 0.06f);
  EXPECT_TRUE(rig->IsWhileChargeDealingDamage);
  EXPECT_TRUE(rig->IsWhileAttackAnimationAndDamageDealEnabled);
  RunTo(start, 0.19f);
  EXPECT_FALSE(Effect(skill, 1)->ActiveSelf());
  RunTo(start, 0.21f);
  EXPECT_TRUE(Effect(skill, 1)->ActiveSelf());

  RunTo(start, 0.32f);
  EXPECT_NEAR(owner->GetTransform()->Position().x - startX, dash, 1e-3f);
  // The dash has covered its length and the weapon is harmless again, with the attack type back at
  // AttackChain1. IsWhileCharge and the locked controls last longer, as they are released by
  // separate, later steps.
  EXPECT_FALSE(rig->IsWhileChargeDealingDamage);
  EXPECT_FALSE(rig->IsWhileAttackAnimationAndDamageDealEnabled);
  EXPECT_EQ(rig->AttackType, EnumAttackType::AttackChain1);
  EXPECT_TRUE(rig->IsWhileCharge);
  EXPECT_FALSE(owner->isControlsAvailable);

  RunTo(start, 0.42f);
  EXPECT_TRUE(owner->isControlsAvailable) << "controls and idle at 0.4 s";
  EXPECT_TRUE(rig->IsWhileCharge);
  RunTo(start, 0.52f);
  EXPECT_FALSE(rig->IsWhileCharge) << "the forced end at 0.5 s";
  // The forced end at 0.5 s clears the flag without calling back. The callback comes with the
  // hiding of the sprites, and it comes once.
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Effect(skill, 0)->ActiveSelf());
  RunTo(start, 0.57f);
  EXPECT_EQ(finished, 1) << "the callback at 0.55 s";
  EXPECT_FALSE(Effect(skill, 0)->ActiveSelf());
  EXPECT_FALSE(Effect(skill, 1)->ActiveSelf());
  EXPECT_FALSE(rig->IsWhileCharge);
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

TEST_F(DashSkills, ADashIsNotPlayedWhileCoolingDownUnlessForced) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(900, true);
  auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge);
  // The timer is set by hand. The same call is refused when its last argument is false and
  // accepted when it is true.
  skill->Skill_CD_Timer = 3;
  Dash(skill, owner, target);
  EXPECT_FALSE(owner->Skeleton->IsWhileCharge);
  skill->PlaySkill(owner, target, &fight->Enemies, 0, false, true, {}, true);
  EXPECT_TRUE(owner->Skeleton->IsWhileCharge);
}

TEST_F(DashSkills, AChargeInCloseRangeHitsAtOnceButNotAJumpingTarget) {
  struct Case {
    const char* name;
    float targetX;
    bool jumping;
    bool hitAtOnce;
  };
  // The shortcut hits at 200 and not at 400. A jumping opponent within reach is spared the instant
  // hit and gets the normal dash instead.
  const Case cases[] = {
      {"in reach", 200, false, true},
      {"in reach but in the air", 200, true, false},
      {"out of reach", 400, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(c.targetX, true);
    target->Skeleton->IsWhileJump = c.jumping;
    auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge);
    Dash(skill, owner, target);
    // Before any frame, so before the weapon is armed.
    EXPECT_FLOAT_EQ(Lost(target), c.hitAtOnce ? kDamage * 1.4f * 1.5f : 0);
    EXPECT_EQ(Engine::Tweens::IsTweening("Charge"), !c.hitAtOnce) << "the hit ends the dash";
    // The two ways have their own tweens: an instant hit leaves a short ChargeSmall running in
    // place of the full Charge.
    EXPECT_EQ(Engine::Tweens::IsTweening("ChargeSmall"), c.hitAtOnce);
    // These tween names carry no owner, so the dash is run out before the next case asks about the
    // same names.
    host.StepSeconds(1);
    Clear({owner, target});
  }
}

TEST_F(DashSkills, AChargeEndsAtItsFirstHitAndHealsOnlyAtTheTopLevels) {
  struct Case {
    int32_t level;
    float healed;
  };
  // 5 % of 1010 is 50.5: whole points only.
  const Case cases[] = {{2, 0}, {3, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    CharacterBase* owner = Armed(0, false);
    owner->FORCED_MAX_HP = 1010;
    owner->HP = 500;
    // Out of close range; the weapon meets its body late in the dash.
    CharacterBase* target = Armed(360, true);
    auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge, c.level);
    const float start = Now();
    Dash(skill, owner, target);
    // At most 18 frames, which is 0.3 s and so the length of the dash. A weapon that never lands
    // its blow fails the checks below instead of hanging the test.
    host.RunUntil([&] { return Lost(target) > 0; }, 18);
    // Strong, bypassing block, as a skill blow times the skill's percent.
    EXPECT_NEAR(Lost(target), std::floor(kDamage * 1.4f * skill->Skill_DamagePercent), 1e-3f);
    const float hitAt = Now() - start;
    EXPECT_GT(hitAt, 0.05f);
    EXPECT_LT(hitAt, 0.3f);
    EXPECT_FLOAT_EQ(owner->HP, 500 + c.healed);
    EXPECT_FALSE(Engine::Tweens::IsTweening("Charge")) << "the first hit stops the dash";
    // The owner stops short of the full 275, so the hit cut the movement itself and not just the
    // damage.
    EXPECT_LT(owner->GetTransform()->Position().x, owner->MovementSpeed() * 100 - 1);
    EXPECT_FALSE(owner->Skeleton->IsWhileChargeDealingDamage);
    host.StepSeconds(0.6f);
    EXPECT_FALSE(owner->Skeleton->IsWhileCharge);
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_NEAR(Lost(target), std::floor(kDamage * 1.4f * skill->Skill_DamagePercent), 1e-3f) << "once";
    Clear({owner, target});
  }
}

TEST_F(DashSkills, AChargeOfARebuiltSetTakesTheWeaponsHitCallback) {
  CharacterBase* owner = Armed(0, false);
  owner->HP = 500;
  CharacterBase* target = Armed(200, true);
  auto* before = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge, 3);
  // Forced, and with the opponent at 200, so the close-range hit and its heal happen inside this
  // call.
  before->PlaySkill(owner, target, &fight->Enemies, 0, false, true, {}, true);
  const float healedOnce = owner->HP;
  EXPECT_GT(healedOnce, 500);
  host.StepSeconds(1);
  Engine::Object::Destroy(before->GetGameObject());
  host.Step();
  // The weapon outlives the skill, so the destroyed skill's callback has to be gone from it. A
  // callback left behind would refer to a dead object and take the place the new skill needs.
  EXPECT_TRUE(owner->Weapon->OnDealDamageWhileCharge.IsEmpty());
  auto* after = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge, 3);
  // A new opponent at full HP, so any loss on it comes from the rebuilt skill.
  CharacterBase* next = Armed(200, true);
  after->PlaySkill(owner, next, &fight->Enemies, 0, false, true, {}, true);
  EXPECT_GT(Lost(next), 0);
  EXPECT_GT(owner->HP, healedOnce) << "the new skill's hit heals";
}

TEST_F(DashSkills, AShadowStrikeHitsEachTowerOpponentOnceAndElsewhereOnlyTheFirst) {
  struct Case {
    GameType type;
    float firstX;  // at 100 the weapon is already on its body at the start
    int hits;
  };
  // In the tower the first opponent stands at 100, inside the reach of 120, and all three are hit.
  // In the arena it stands at 160, where the weapon has to travel first, and the other two are
  // spared.
  const Case cases[] = {{GameType::SurvivalTower, 100, 3}, {GameType::ArenaBattle, 160, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    GameManager::CurrentGameType = c.type;
    CharacterBase* owner = Armed(0, false);
    owner->Skeleton->Type = EnumClass::Shinobi;
    // Three opponents in the way, all on the arena at once.
    CharacterBase* first = Armed(c.firstX, true);
    CharacterBase* second = Armed(250, true);
    CharacterBase* third = Armed(330, true);
    auto* skill = GiveDash<SkillController_ShadowStrike>(owner, EnumSkillType::ShadowStrike);
    // 140 x 1.4 = 196 at level 1, rounded down to whole points.
    const float share = std::floor(kDamage * 1.4f * skill->Skill_DamagePercent);
    Dash(skill, owner, first);
    EXPECT_TRUE(owner->Skeleton->IsWhileShadowStrike);
    host.StepSeconds(0.04f);
    // Charge is still harmless at this moment, since its weapon is armed at 0.05 s. Shadow Strike
    // has already hit an opponent within reach.
    EXPECT_FLOAT_EQ(Lost(first), c.firstX < 120 ? share : 0) << "forced active, harmful from the first moment";
    host.StepSeconds(0.5f);
    // Still a single share after the dash has gone right through the first opponent, so lasting
    // contact does not hit again.
    EXPECT_FLOAT_EQ(Lost(first), share);
    const int hits = (Lost(first) > 0) + (Lost(second) > 0) + (Lost(third) > 0);
    EXPECT_EQ(hits, c.hits);
    for (CharacterBase* f : {second, third}) EXPECT_TRUE(Lost(f) == 0 || Lost(f) == share) << "once each";
    EXPECT_FALSE(owner->Weapon->IsForcedActiveToDealDamage);
    EXPECT_FALSE(owner->Skeleton->IsWhileShadowStrike);
    EXPECT_TRUE(owner->Weapon->isForcedActiveToDealDamageList.empty())
        << "the one-hit list ends with the dash, so later swings reach everyone";
    Clear({owner, first, second, third});
  }
}

TEST_F(DashSkills, ShadowStrikeLeavesItsFogAndBurstAndShowsItsSpritesInTurn) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(900, true);
  auto* skill = GiveDash<SkillController_ShadowStrike>(owner, EnumSkillType::ShadowStrike);
  Engine::GameObject* fog = skill->SpriteAnimator_Skill_Fog->GetGameObject();
  Engine::GameObject* boom = skill->SpriteAnimator_Skill_Boom->GetGameObject();
  const float start = Now();
  Dash(skill, owner, target);
  EXPECT_TRUE(Effect(skill, 0)->ActiveSelf());
  EXPECT_FALSE(fog->ActiveSelf());
  RunTo(start, 0.06f);
  EXPECT_TRUE(fog->ActiveSelf());
  EXPECT_TRUE(boom->ActiveSelf());
  EXPECT_EQ(boom->GetTransform()->Parent(), nullptr) << "the burst stays where the dash started";
  const float burstX = boom->GetTransform()->Position().x;
  // By this frame the owner is already moving, so a burst that travelled with it would lie further
  // along.
  EXPECT_LT(burstX, 20);
  for (size_t i = 1; i < 4; ++i) {
    // Sprites 1 to 3 come up at 0.1, 0.2 and 0.3 s, and the two stops lie 0.02 s before and after
    // the moment. Sprite 0 is shown from the start.
    RunTo(start, 0.1f * static_cast<float>(i) - 0.02f);
    EXPECT_FALSE(Effect(skill, i)->ActiveSelf()) << i;
    RunTo(start, 0.1f * static_cast<float>(i) + 0.02f);
    EXPECT_TRUE(Effect(skill, i)->ActiveSelf()) << i;
  }
  RunTo(start, 0.32f);
  // The owner has moved more than 200 by now while the burst has not moved, though both it and the
  // fog are already hidden.
  EXPECT_FLOAT_EQ(boom->GetTransform()->Position().x, burstX);
  EXPECT_GT(owner->GetTransform()->Position().x, 200);
  EXPECT_FALSE(fog->ActiveSelf());
  EXPECT_FALSE(boom->ActiveSelf());
  RunTo(start, 0.6f);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Effect(skill, i)->ActiveSelf()) << i;
  // The skill's shown sprites hang in the world; they go with the skill.
  Engine::Handle<Engine::GameObject> shown = Effect(skill, 0);
  Engine::Handle<Engine::GameObject> burst = boom;
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(burst);
}

TEST_F(DashSkills, AComputerOpponentAnswersTheDash) {
  struct Case {
    EnumClass cls;
    std::vector<float> rolls;
    StateID expected;
  };
  // Both classes own the field skill and draw one roll that succeeds, 0.5 against 0.5. The Paladin
  // answers this dash with a jump, whereas it raises its field against a bash.
  const Case cases[] = {
      {EnumClass::WeaponShield, {0.5f}, StateID::UseDefensiveSkill},
      {EnumClass::Paladin, {0.5f}, StateID::ChaseJump},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.cls));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* npc = Armed(900, true);
    npc->Skeleton->Type = c.cls;
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    npc->AIValues->ChanceToUseDefensiveSkillOnCharge = 0.5f;
    npc->AIValues->ChanceToJumpWhileCharge = 0.5f;
    SkillTestKit::GiveSkill(*npc->Skeleton, EnumSkillType::PowerField, 0);
    auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge);
    skill->UseVO = false;
    // Queued last, so that the setup cannot use the roll up; the empty queue below shows that the
    // answer drew it.
    for (float r : c.rolls) rolls->PushValue(r);
    Dash(skill, owner, npc);
    EXPECT_EQ(npc->FSMController->CurrentStateID(), c.expected);
    EXPECT_EQ(rolls->PendingValues(), 0u);
    host.StepSeconds(1);
    Clear({owner, npc});
  }
}

TEST_F(DashSkills, TheHostedSafetyEndOutlivesTheSkillAndTheFightersTimers) {
  struct Case {
    const char* name;
    bool destroySkill;
    bool deactivateOwner;
    EnumSkillType type;
  };
  // The cases take away the skill's timers, the fighter's timers or both. What is left to end the
  // dash is the safety end, which lives on neither of them.
  const Case cases[] = {
      {"the skill set rebuilt mid-dash", true, false, EnumSkillType::Charge},
      {"the fighter inactive mid-dash", false, true, EnumSkillType::Charge},
      {"both", true, true, EnumSkillType::Charge},
      {"a shadow strike's skill rebuilt", true, true, EnumSkillType::ShadowStrike},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(900, true);
    SkeletonController* rig = owner->Skeleton.Get();
    auto* skill = GiveDash<SkillController_Dash>(owner, c.type);
    const float start = Now();
    Dash(skill, owner, target);
    RunTo(start, 0.1f);
    if (c.destroySkill) Engine::Object::Destroy(skill->GetGameObject());
    if (c.deactivateOwner) owner->GetGameObject()->SetActive(false);
    RunTo(start, 0.45f);
    // The flag still being up at 0.45 s shows that destroying the skill or switching off the
    // fighter did not clear it. The release seen next therefore comes from the end at 0.5 s.
    // Shadow Strike raises this flag as well as its own.
    ASSERT_TRUE(rig->IsWhileCharge);
    RunTo(start, 0.52f);
    // The fighter is switched on again before the checks, so they also show that waking up does
    // not bring the dash flags back.
    owner->GetGameObject()->SetActive(true);
    EXPECT_FALSE(rig->IsWhileCharge);
    EXPECT_FALSE(rig->IsWhileShadowStrike);
    EXPECT_FALSE(rig->IsWhileChargeDealingDamage);
    EXPECT_FALSE(rig->IsWhileAttackAnimationAndDamageDealEnabled);
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_FALSE(owner->Weapon->IsForcedActiveToDealDamage);
    Clear({owner, target});
  }
}

TEST_F(DashSkills, TheHostedSafetyEndDoesNothingOnceTheFighterIsGone) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(900, true);
  auto* skill = GiveDash<SkillController_Charge>(owner, EnumSkillType::Charge);
  Dash(skill, owner, target);
  host.StepSeconds(0.1f);
  Engine::Object::Destroy(owner->GetGameObject());
  // The destroyed fighter is dropped from its team, so the fight does not keep an entry for it
  // during the second that follows.
  fight->Players.clear();
  // Long enough to pass the safety end at 0.5 s, which then finds its fighter gone. Getting
  // through this step is the main point of the test.
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

}  // namespace
}  // namespace Quenthal::Testing
