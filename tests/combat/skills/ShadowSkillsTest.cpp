// Shadow Jump, Shadow Teleport and Precise Blow: the level scaling from
// their data files; the jump's vanishing, the reappearance behind its
// target at the smoke's "half" event (clamped, at a world boss's point,
// copying a target's jump) and the landing; the stuns, the computer
// target's new decision, the refusals; the teleport's timed damage bonus;
// and the blow that arms the weapon's next hit, harder in the back, and
// makes the main opponent bleed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "combat/effects/EffectBleeding.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/HUDController.h"
#include "combat/skills/SkillController_PreciseBlow.h"
#include "combat/skills/SkillController_ShadowJump.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "config/NeighbourSlot.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {
namespace {

using A = EnumSkeletonAnimation;
using K = EnumSkillType;

// Plays the two shadow moves and the armed blow on fighters placed at known points, and follows
// each through its stages: the state right after the use, the reappearance or the hit, and the
// state once all has run out. The shadow moves hide the owner by switching control, vulnerability
// and gravity off together, and the tests wait for control to return. The blow instead leaves a
// callback on the weapons, which the next hit uses up. Templates are registered before any skill
// is made, and the looped tests let leftovers run out or clear them before the next case.
class ShadowSkills : public DashFixture {
 protected:
  ShadowSkills() {
    SkillTemplates::Register();
    RegisterEffectTemplates();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    host.Step();
  }
  // The static game type is put back to ArenaBattle here, so the tests that follow don't depend on
  // what ran in this fixture.
  ~ShadowSkills() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    UnregisterEffectTemplates();
    SkillTemplates::Unregister();
  }

  // The skill made from its shipped template as the rig's set-up makes it,
  // with its clip on the rig.
  template <class T>
  T* Give(CharacterBase* fighter, K type, int32_t level = 1) {
    SkeletonController& rig = *fighter->Skeleton;
    auto* skill = dynamic_cast<T*>(SkillsFactory::Instance().CreateSkill(fighter, type, rig.EnsureSkillsContainer()));
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    // The level is applied directly, without the fighter's distributed points. The path through
    // PostSetup and the points is covered by the test of the data files.
    skill->SetAtLevel(level);
    rig.Skills[type] = skill;
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // Played as the rig's handler plays it, against the fight's enemies.
  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* target, bool forced = false) {
    // The target given here is only the opponent named by the caller. The skill also gets the list
    // of enemies, and a shadow jump may pick another one from it.
    skill->PlaySkill(owner, target, &fight->Enemies, 0, false, true, {}, forced);
  }

  // Steps until the owner has control again (the reappearance), at most 1 s.
  bool UntilReappeared(const CharacterBase* owner) {
    // Control goes off with the vanishing and comes back with the reappearance, so it serves as
    // the signal. The result is false if 60 steps pass without it.
    return host.RunUntil([owner] { return owner->isControlsAvailable; }, 60);
  }

  // Number 1 is the smoke where the owner vanishes; any other number gives the one where it
  // reappears.
  static Engine::GameObject* Smoke(const SkillController_ShadowJump* skill, int which) {
    return (which == 1 ? skill->SpriteAnimator_Skill1 : skill->SpriteAnimator_Skill2)->GetGameObject();
  }

  // The owner as the vanishing leaves it.
  static void ExpectVanished(CharacterBase* owner, bool vanished) {
    // The three switches have to change together: a hidden owner can't act, can't be hurt and
    // doesn't fall. One left behind after the jump would leave the fighter frozen, unhittable or
    // floating.
    EXPECT_EQ(owner->isControlsAvailable, !vanished);
    EXPECT_EQ(owner->Skeleton->isVulnerable, !vanished);
    EXPECT_EQ(owner->Body()->UseGravity(), !vanished);
  }

  // The target's precise-blow bleeding, or none.
  static EffectBleedingPreciseBlow* BleedingOf(const CharacterBase* target) {
    // A dynamic_cast of a null pointer gives null, so an empty entry is passed over in the same
    // way as an effect of another kind.
    for (const auto& effect : target->ReferencedHUD->EffectsList)
      if (auto* bleeding = dynamic_cast<EffectBleedingPreciseBlow*>(effect.Get()))
        if (bleeding->EffectTarget.Get() == target) return bleeding;
    return nullptr;
  }
};

TEST_F(ShadowSkills, LevelsScaleTheDataFiles) {
  struct Case {
    K type;
    int32_t level;
    float cooldown;
    float bonus;  // the teleport's damage share
    float damage, tick;  // Precise Blow's shares
  };
  // The cooldowns fall by 0.4 a level for the shadow moves and 0.3 for Precise Blow: level 3 gives
  // 9 - 2 * 0.3 = 8.4, and the high levels stop at 0.1. The blow's shares grow without a cap: at
  // level 50, 2 + 49 * 0.2 = 11.8 and 0.1 + 49 * 0.02 = 1.08. A teleport without points has half
  // the bonus and one and a half times the cooldown.
  const Case cases[] = {
      {K::ShadowJump, 1, 8, 0, 0, 0},
      {K::ShadowJump, 3, 7.2f, 0, 0, 0},
      {K::ShadowJump, 40, 0.1f, 0, 0, 0},
      {K::ShadowTeleport, -1, 13.5f, 0.15f, 0, 0},
      {K::ShadowTeleport, 1, 9, 0.3f, 0, 0},
      // One increment from level 2 on, whatever the level.
      {K::ShadowTeleport, 2, 8.6f, 0.35f, 0, 0},
      {K::ShadowTeleport, 3, 8.2f, 0.35f, 0, 0},
      {K::ShadowTeleport, 4, 7.8f, 0.35f, 0, 0},
      {K::ShadowTeleport, 40, 0.1f, 0.35f, 0, 0},
      {K::PreciseBlow, 1, 9, 0, 2.0f, 0.1f},
      {K::PreciseBlow, 3, 8.4f, 0, 2.4f, 0.14f},
      {K::PreciseBlow, 50, 0.1f, 0, 11.8f, 1.08f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    owner->SkillsDistributedPoints = {{c.type, c.level}};
    SkillController* skill = SkillsFactory::Instance().CreateSkill(owner, c.type, owner->Skeleton->EnsureSkillsContainer());
    ASSERT_NE(skill, nullptr);
    // A running cooldown is planted, so that the zero below shows the set-up clearing it.
    skill->Skill_CD_Timer = 5;
    skill->PostSetup(owner);
    EXPECT_NEAR(skill->Skill_CD, c.cooldown, 1e-4f);
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 0);
    EXPECT_FALSE(skill->IsMaxLevel);
    // The teleport is a kind of shadow jump, so the cast asks for the more special type. Only a
    // plain jump reaches the last branch.
    if (auto* teleport = dynamic_cast<SkillController_ShadowTeleport*>(skill)) {
      EXPECT_NEAR(teleport->IncreasedDamage, c.bonus, 1e-5f);
      EXPECT_FLOAT_EQ(teleport->Skill_Time, 3);
      EXPECT_FLOAT_EQ(teleport->Skill_StunTime, 1);
      EXPECT_EQ(teleport->RelatedSkeletonAnimation, A::Skill_ShadowTeleport);
    } else if (auto* blow = dynamic_cast<SkillController_PreciseBlow*>(skill)) {
      EXPECT_NEAR(blow->Skill_DamagePercent, c.damage, 1e-4f);
      EXPECT_NEAR(blow->GetDamageOverTime(), c.tick, 1e-5f);
      EXPECT_FLOAT_EQ(blow->Skill_DamageMultiplier, 1.5f);
      EXPECT_FLOAT_EQ(blow->GetDuration(), 4);
      EXPECT_FLOAT_EQ(blow->GetDelay(), 0.5f);
      EXPECT_EQ(blow->RelatedSkeletonAnimation, A::Skill_PreciseBlow);
    } else {
      EXPECT_EQ(skill->RelatedSkeletonAnimation, A::Skill_ShadowJump);
    }
    Clear({owner});
  }
}

TEST_F(ShadowSkills, TheOwnerVanishesAndReappearsBehindItsTarget) {
  struct Case {
    const char* name;
    // The owner comes out 100 behind the target's back: at 300 that is 400 when the target faces
    // left and 200 when it faces right.
    float targetX;
    bool facesLeft;
    std::function<void(CharacterBase& target)> before;
    // Where the owner reappears (below 0: at the arena's right bound), at
    // the target's height or, at a world boss, at its own.
    float x;
    bool worldBoss;
    bool jumpFlags;
  };
  const auto midAir = [](CharacterBase& t) {
    // Gravity is off so that the target stays at height 60 until the owner arrives. Otherwise it
    // would fall, and the height read before the reappearance would no longer fit.
    t.Body()->SetUseGravity(false);
    t.GetTransform()->SetPosition({300, 60, 0});
    t.Skeleton->IsWhileJump = t.Skeleton->IsWhileRoll = true;
  };
  const auto worldBoss = [](CharacterBase& t) { t.Skeleton->isWorldBoss = true; };
  const Case cases[] = {
      {"right of a target facing left", 300, true, {}, 400, false, false},
      {"left of a target facing right", 300, false, {}, 200, false, false},
      {"clamped into the arena", 960, true, {}, -1, false, false},
      {"onto a target in mid-air, copying its jump", 300, false, midAir, 200, false, true},
      {"at a world boss's point with its own height", 300, true, worldBoss, 555, true, false},
  };
  // Supplies the boss's point. Its height of 200 is far from the owner's, so an owner that wrongly
  // took the point's height would be noticed.
  NeighbourEntry<std::optional<Engine::Vector2>()> bossPoint(FighterNeighbours::WorldBossPosition2D,
                                                             [] { return Engine::Vector2{555, 200}; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(c.targetX, true);
    // A nearer opponent elsewhere: the jump goes to the nearest one.
    CharacterBase* far = Armed(-990, true);
    host.Step();
    target->Skeleton->SetFlipX(c.facesLeft, true);
    if (c.before) c.before(*target);
    auto* skill = Give<SkillController_ShadowJump>(owner, K::ShadowJump);
    ASSERT_NE(skill, nullptr);
    // Some speed is planted, so that the zero after the vanishing shows the owner being stopped.
    owner->Body()->SetVelocity(Engine::Vector2{50, 50});
    Play(skill, owner, far);

    SkeletonController& rig = *owner->Skeleton;
    EXPECT_TRUE(rig.IsWhileShadowJump);
    EXPECT_EQ(rig.CurrentAnimation, A::Skill_ShadowJump);
    EXPECT_EQ(skill->opponentTarget.Get(), target);
    // The cooldown starts with the vanishing, not with the reappearance.
    EXPECT_FALSE(skill->IsSkillReady());
    ExpectVanished(owner, true);
    EXPECT_FLOAT_EQ(owner->Body()->Velocity().x, 0);
    Engine::GameObject* start = Smoke(skill, 1);
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_EQ(start->GetTransform()->Parent(), nullptr) << "the rig's handler shows it in the world";
    EXPECT_FLOAT_EQ(start->GetTransform()->Position().x, skill->GetTransform()->Position().x);
    // The smoke is placed 25 below the owner's own height. Without a parent it stays where the
    // jump began when the owner moves away.
    EXPECT_FLOAT_EQ(start->GetTransform()->Position().y, owner->Y() - 25);
    EXPECT_FALSE(Smoke(skill, 2)->ActiveSelf());

    // Both heights are read before the reappearance, since the owner's changes with it.
    const float targetY = target->GetTransform()->Position().y;
    const float ownY = owner->GetTransform()->Position().y;
    ASSERT_TRUE(UntilReappeared(owner));
    // A negative x in the table means the owner's own right bound. 100 behind the target at 960
    // would be 1060, and the check below makes sure that the bound lies short of it.
    const float expectedX = c.x >= 0 ? c.x : owner->clampRightPositionX();
    const Engine::Vector3 at = owner->GetTransform()->Position();
    EXPECT_NEAR(at.x, expectedX, 0.01f);
    EXPECT_NEAR(at.y, c.worldBoss ? ownY : targetY, 1.5f);
    if (c.x < 0) {
      EXPECT_LT(at.x, 1060);
    }
    ExpectVanished(owner, false);
    // The target's jump and roll are copied together, and on the ground both have to be false.
    EXPECT_EQ(rig.IsWhileJump, c.jumpFlags);
    EXPECT_EQ(rig.IsWhileRoll, c.jumpFlags);
    Engine::GameObject* end = Smoke(skill, 2);
    EXPECT_TRUE(end->ActiveSelf());
    EXPECT_NEAR(end->GetTransform()->Position().x, skill->GetTransform()->Position().x, 0.01f);
    EXPECT_TRUE(rig.IsWhileShadowJump) << "until half a second after the reappearance";

    // The half second of landing runs from the reappearance. For the target in mid-air it also has
    // to bring the owner down, so that the copied jump ends.
    host.StepSeconds(0.5);
    EXPECT_FALSE(rig.IsWhileShadowJump);
    EXPECT_FALSE(rig.IsWhileJump) << "the rig has landed";
    Clear({owner, target, far});
  }
}

TEST_F(ShadowSkills, EachJumpStunsItsOwnKindOfTarget) {
  struct Case {
    const char* name;
    K type;
    std::function<void(CharacterBase&)> before;
    // Stunned right after the use, and still 0.75 s later.
    bool stunned, stillStunned;
  };
  // The wait of 0.75 s lies between the jump's stun of 0.5 s and the teleport's of 1 s, so the
  // second flag tells the two apart. Invulnerability stops only the teleport's stun.
  const Case cases[] = {
      {"a jump stuns for half a second", K::ShadowJump, {}, true, false},
      {"a jump stuns an invulnerable target", K::ShadowJump, [](CharacterBase& t) { t.Skeleton->isVulnerable = false; },
       true, false},
      {"a teleport stuns for its data's second", K::ShadowTeleport, {}, true, true},
      {"a teleport spares an invulnerable target", K::ShadowTeleport,
       [](CharacterBase& t) { t.Skeleton->isVulnerable = false; }, false, false},
      {"a teleport spares a target walking in", K::ShadowTeleport, [](CharacterBase& t) { t.GoIntoScreen = true; }, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    if (c.before) c.before(*target);
    // The jump's type also holds a teleport, so both kinds go through the same calls.
    auto* skill = Give<SkillController_ShadowJump>(owner, c.type);
    Play(skill, owner, target);
    // No frame has been stepped since the play: the stun comes with the use, while the owner is
    // still hidden.
    EXPECT_EQ(target->IsWhileStun, c.stunned);
    host.StepSeconds(0.75);
    EXPECT_EQ(target->IsWhileStun, c.stillStunned);
    // The target gets its normal state back, and the further second lets the longest stun and the
    // landing end before the fighters are cleared.
    target->Skeleton->isVulnerable = true;
    target->GoIntoScreen = false;
    host.StepSeconds(1);
    Clear({owner, target});
  }
}

TEST_F(ShadowSkills, AComputerTargetIsHitIntoAnIdleDecision) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* npc = Armed(300, true);
  npc->MakeFSM();
  npc->AIValues = std::make_shared<AIProbabilities>();
  // Chasing has no way to idle but through a hit's decision.
  npc->FSMController->PerformTransition(Transition::DecisionChase);
  // The chase has to be confirmed first, or an idle state at the end could be the one the machine
  // started in.
  ASSERT_EQ(npc->FSMController->CurrentStateID(), StateID::ChasePlayer);
  auto* skill = Give<SkillController_ShadowJump>(owner, K::ShadowJump);
  Play(skill, owner, npc);
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::ChasePlayer) << "not before the reappearance";
  ASSERT_TRUE(UntilReappeared(owner));
  // The stun is given at the use, but the hit that makes the computer decide anew comes only with
  // the reappearance.
  EXPECT_EQ(npc->FSMController->CurrentStateID(), StateID::Idle);
  host.StepSeconds(1);
}

TEST_F(ShadowSkills, AJumpNeedsAReadySkillAndAnOpponentNotBombardingUnlessForced) {
  struct Case {
    const char* name;
    K type;
    bool coolingDown, bombarding, forced, jumps;
  };
  // Force overrides both refusals, the cooldown and the bombarding opponent. The same rules hold
  // for the teleport.
  const Case cases[] = {
      {"ready", K::ShadowJump, false, false, false, true},
      {"cooling down", K::ShadowJump, true, false, false, false},
      {"cooling down, forced", K::ShadowJump, true, false, true, true},
      {"at a bombarding opponent", K::ShadowJump, false, true, false, false},
      {"at a bombarding opponent, forced", K::ShadowJump, false, true, true, true},
      {"a teleport at a bombarding opponent", K::ShadowTeleport, false, true, false, false},
      {"a teleport cooling down, forced", K::ShadowTeleport, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    target->IsWhileBombarding = c.bombarding;
    auto* skill = Give<SkillController_ShadowJump>(owner, c.type);
    if (c.coolingDown) skill->Skill_CD_Timer = 3;
    Play(skill, owner, target, c.forced);
    EXPECT_EQ(owner->Skeleton->IsWhileShadowJump, c.jumps);
    // A refused jump must not take control away, since no reappearance would follow to give it
    // back.
    EXPECT_EQ(owner->isControlsAvailable, !c.jumps);
    // The bonus is there only for a teleport that was really played. A refused one gives nothing,
    // and a plain jump has none.
    EXPECT_EQ(owner->IncreasedDamage_External > 0, c.jumps && c.type == K::ShadowTeleport);
    host.StepSeconds(1);
    EXPECT_FALSE(owner->Skeleton->IsWhileShadowJump);
    Clear({owner, target});
  }
}

TEST_F(ShadowSkills, TheTeleportsBonusLastsItsTimeAndNeverGoesBelowNothing) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  std::vector<float> told;
  // Records every value announced, so the tests can check how often the owner's listeners are told
  // as well as what they are told. The vector is captured by reference and has to outlive the
  // calls.
  owner->OnExternalDamageModificatorChanged += Engine::Delegate<void(float)>([&told](float v) { told.push_back(v); });
  auto* skill = Give<SkillController_ShadowTeleport>(owner, K::ShadowTeleport, 2);
  Play(skill, owner, target);
  EXPECT_TRUE(skill->isWhileIncreasedDamage);
  EXPECT_NEAR(owner->IncreasedDamage_External, 0.35f, 1e-5f);
  // The bonus of 0.35 at level 2 adds to the fighter's whole damage: 1.35 times kDamage.
  EXPECT_NEAR(owner->Damage(), kDamage * 1.35f, 1e-3f);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NEAR(told.back(), 0.35f, 1e-5f);

  // A second use while the bonus runs renews its time without stacking it.
  host.StepSeconds(2);
  // Forced, because the cooldown of 8.6 s is still running after 2 s. Stacked bonuses would give
  // 0.7 instead of 0.35.
  Play(skill, owner, target, true);
  EXPECT_NEAR(owner->IncreasedDamage_External, 0.35f, 1e-5f);
  // The first use's 3 s would run out one second into this wait. The bonus has to last through it
  // and end 3 s after the second use, between 2.9 and 3.1 s.
  host.StepSeconds(2.9);
  EXPECT_TRUE(skill->isWhileIncreasedDamage);
  host.StepSeconds(0.2);
  EXPECT_FALSE(skill->isWhileIncreasedDamage);
  EXPECT_FLOAT_EQ(owner->IncreasedDamage_External, 0);
  EXPECT_FLOAT_EQ(told.back(), 0);

  // A stop when the bonus is over (every skill is stopped at a death) takes
  // from what other skills added, never below nothing.
  owner->IncreasedDamage_External = 0.1f;
  // Here 0.1 - 0.35 would be -0.25, so the result stops at 0. The next stop has enough to take
  // from: 1 - 0.35 = 0.65, and the listeners are told that value.
  skill->StopSkill();
  EXPECT_FLOAT_EQ(owner->IncreasedDamage_External, 0);
  owner->IncreasedDamage_External = 1;
  skill->StopSkill();
  EXPECT_NEAR(owner->IncreasedDamage_External, 0.65f, 1e-5f);
  EXPECT_NEAR(told.back(), 0.65f, 1e-5f);
}

TEST_F(ShadowSkills, AJumpWithoutAnOpponentLandsWhereItBegan) {
  CharacterBase* owner = Armed(0, false);
  auto* skill = Give<SkillController_ShadowJump>(owner, K::ShadowJump);
  const float x = owner->X();
  // With neither an opponent nor a list there is nobody to appear behind. The owner has to be
  // whole right after the call, without a frame stepped, and only the landing time is left to run.
  skill->PlaySkill(owner, nullptr, nullptr, 0, false, true, {}, false);
  ExpectVanished(owner, false);
  EXPECT_FLOAT_EQ(owner->X(), x);
  host.StepSeconds(0.55);
  EXPECT_FALSE(owner->Skeleton->IsWhileShadowJump);
}

TEST_F(ShadowSkills, ASkillSetRebuiltDuringAJumpGivesTheFighterBackAndTakesItsSmoke) {
  struct Case {
    const char* name;
    bool afterReappearance;  // else while vanished
  };
  for (const Case c : {Case{"while vanished", false}, Case{"0.2 s after the reappearance", true}}) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    auto* skill = Give<SkillController_ShadowJump>(owner, K::ShadowJump);
    Play(skill, owner, target);
    if (c.afterReappearance) {
      ASSERT_TRUE(UntilReappeared(owner));
      // Inside the half second between the reappearance and the landing, when control is back but
      // the shadow flag still stands.
      host.StepSeconds(0.2);
      ASSERT_TRUE(owner->Skeleton->IsWhileShadowJump);
    }
    const float x = owner->X();
    // The handle is taken before the destruction. Which smoke is out in the world depends on the
    // stage: the first while hidden, the second after the reappearance.
    Engine::Handle<Engine::GameObject> smoke = Smoke(skill, c.afterReappearance ? 2 : 1);
    Engine::Object::Destroy(skill->GetGameObject());
    host.Step();
    ExpectVanished(owner, false);
    EXPECT_FALSE(owner->Skeleton->IsWhileShadowJump) << "the rig would refuse every shadow skill";
    if (c.afterReappearance) {
      // The landing the skill would have started is caught up on, so the rig doesn't stay in the
      // jump's clip.
      EXPECT_EQ(owner->Skeleton->CurrentAnimation, A::Land);
    }
    EXPECT_FALSE(smoke) << "the smoke shown in the world goes with the skill";
    // The wait is long enough for a reappearance still pending to happen. The owner's x has to
    // stay as it was at the destruction.
    host.StepSeconds(1);
    EXPECT_NEAR(owner->X(), x, 0.01f) << "no reappearance after the skill is gone";
    Clear({owner, target});
  }
}

TEST_F(ShadowSkills, ASkillSetRebuiltDuringTheTeleportsBonusTakesTheBonusOff) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  owner->IncreasedDamage_External = 0.2f;  // another skill's share stays
  std::vector<float> told;
  owner->OnExternalDamageModificatorChanged += Engine::Delegate<void(float)>([&told](float v) { told.push_back(v); });
  auto* skill = Give<SkillController_ShadowTeleport>(owner, K::ShadowTeleport);
  Play(skill, owner, target);
  host.StepSeconds(1);
  ASSERT_TRUE(skill->isWhileIncreasedDamage);
  // Level 1 gives 0.3, on top of the 0.2 planted before: 0.5. The skill must later take off its
  // own share only.
  ASSERT_NEAR(owner->IncreasedDamage_External, 0.5f, 1e-5f);
  // Forgets the announcement made at the start of the bonus, so the single entry expected below is
  // the one for its removal.
  told.clear();
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_NEAR(owner->IncreasedDamage_External, 0.2f, 1e-5f);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NEAR(told.back(), 0.2f, 1e-5f);
  EXPECT_NEAR(owner->Damage(), kDamage * 1.2f, 1e-3f);
}

TEST_F(ShadowSkills, APreciseBlowArmsTheNextHitHarderInTheBackAndBleedsTheMainOpponent) {
  struct Case {
    const char* name;
    bool behind;
    bool hitsMain;  // else a second opponent takes the hit
    bool helper;    // the hitting weapon is a helper weapon
  };
  const Case cases[] = {
      {"in the back", true, true, false},
      {"from the front", false, true, false},
      {"another opponent in the back", true, false, false},
      {"a helper weapon leaves the blow armed", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* main = Armed(100, true);
    CharacterBase* side = Armed(120, true);
    CharacterBase* hit = c.hitsMain ? main : side;
    // Facing right, the owner on the left is behind; facing left, in front.
    host.Step();
    // A flipped rig faces left. The owner stands at 0, to the left of both opponents, so one
    // facing right has its back to the owner.
    hit->Skeleton->SetFlipX(!c.behind, true);
    SkeletonController& rig = *owner->Skeleton;
    rig.AttackType = EnumAttackType::AttackChain2;  // the swing lands as the chain's first blow, 1.0
    WeaponController* second = HandWeapon(owner, owner->GetTransform(), {}, {});
    WeaponController* weapon = HandWeapon(owner, owner->GetTransform(), {}, {});
    // Both weapons have to be in place before the play, since that is when the blow's callback is
    // put on them. Either hand may land the hit, so they share the same one.
    rig.SecondWeapon = second;
    weapon->IsHelperWeapon = c.helper;
    auto* skill = Give<SkillController_PreciseBlow>(owner, K::PreciseBlow);
    ASSERT_NE(skill, nullptr);
    Play(skill, owner, main);
    EXPECT_TRUE(rig.IsWhilePreciseHit);
    EXPECT_TRUE(rig.IsWhileAttackAnimationAndDamageDealEnabled);
    EXPECT_EQ(rig.CurrentAnimation, A::Skill_PreciseBlow);
    EXPECT_TRUE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(static_cast<bool>(weapon->OnDealDamagePreciseHit));
    EXPECT_TRUE(second->OnDealDamagePreciseHit == weapon->OnDealDamagePreciseHit);

    // No dodge, no critical, the fight's effect rolls, no strong blow.
    rolls->PushValues({1, 1, 1, 1, 1, 1, 1});
    // The rolls are queued just before this call, so the hit's chances come out as planned and the
    // loss can be checked exactly. Those the hit leaves over are drawn off afterwards and don't
    // reach the next case.
    weapon->DealDamage(hit->Skeleton.Get(), false);
    while (rolls->PendingValues() > 0) rolls->Value();
    // At level 1 the blow deals twice the owner's 100, so 200, and in the back 1.5 times that,
    // 300.
    EXPECT_FLOAT_EQ(Lost(hit), c.behind ? 300 : 200);
    // A helper weapon hits as hard but doesn't use up the blow, so the rig stays armed and no
    // bleeding starts.
    EXPECT_EQ(rig.IsWhilePreciseHit, c.helper) << "the hit disarms the blow";
    EffectBleedingPreciseBlow* bleeding = BleedingOf(main);
    if (c.helper) {
      EXPECT_EQ(bleeding, nullptr);
    } else {
      ASSERT_NE(bleeding, nullptr) << "the main opponent bleeds, whoever was hit";
      EXPECT_EQ(bleeding->EffectCreator.Get(), owner);
      EXPECT_FLOAT_EQ(bleeding->EffectTime, 4);
      EXPECT_FLOAT_EQ(bleeding->EffectInterval, 0.5f);
      EXPECT_FLOAT_EQ(bleeding->damage, 10) << "a tenth of the owner's damage a tick";
    }
    if (!c.hitsMain) {
      EXPECT_EQ(BleedingOf(side), nullptr);
    }
    // In the helper's case the blow is still armed here, so this shows the stop disarming it. In
    // the others the hit has already done so.
    skill->StopSkill();
    EXPECT_FALSE(rig.IsWhilePreciseHit);
    host.StepSeconds(0.5);
    EXPECT_FALSE(skill->SpriteAnimator_Skill->GetGameObject()->ActiveSelf()) << "shown for one run of its clip";
    Clear({owner, main, side});
    // Longer than the bleeding's 4 s, so nothing of it runs on into the next case.
    host.StepSeconds(5);
  }
}

TEST_F(ShadowSkills, APreciseBlowCoolingDownIsPlayedOnlyWhenForcedAndItsSkillGoneLeavesItDisarmed) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(100, true);
  SkeletonController& rig = *owner->Skeleton;
  auto* skill = Give<SkillController_PreciseBlow>(owner, K::PreciseBlow);
  // Two seconds of cooldown are left: the plain play has to be refused and leave the rig unarmed,
  // and the forced one has to go through.
  skill->Skill_CD_Timer = 2;
  Play(skill, owner, target);
  EXPECT_FALSE(rig.IsWhilePreciseHit);
  Play(skill, owner, target, true);
  EXPECT_TRUE(rig.IsWhilePreciseHit);
  ASSERT_TRUE(rig.IsWhileAttackAnimationAndDamageDealEnabled);
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  // The callback belongs to the skill. Left on the weapon, the next hit would call into an object
  // that no longer exists.
  EXPECT_FALSE(static_cast<bool>(owner->Weapon->OnDealDamagePreciseHit));
  EXPECT_FALSE(rig.IsWhilePreciseHit) << "the blow is disarmed with its skill";
  // The damage window opened by the blow has to close as well, since no hit or stop of this skill
  // will come to close it.
  EXPECT_FALSE(rig.IsWhileAttackAnimationAndDamageDealEnabled);
}

}  // namespace
}  // namespace Quenthal::Testing
