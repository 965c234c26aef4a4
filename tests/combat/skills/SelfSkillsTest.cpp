// Fury, Stabs and Heal: their level scaling from the data files (a boss's
// values, the penalty of a level without points, the floors), Fury's run
// with its aura, looping sound and air rule, the flurry of Stabs with its
// sounds, jump block and late end of the hurt immunity, Heal's heal,
// cleanse, lock and the mythic Power Field, and skills destroyed mid-use.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/HUDController.h"
#include "combat/skills/SkillController_A_Fury.h"
#include "combat/skills/SkillController_Heal.h"
#include "combat/skills/SkillController_PowerField.h"
#include "combat/skills/SkillController_Stabs.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

using S = EnumSkillType;

// Builds each skill from its registered template on an armed fighter, plays it against the fight's
// enemy and steps frames, then reads what the skill left on the fighter, the rig, the particles
// and the sound sources. Most tests share one path: arm, Give, Play, wait, check. The skill
// changes the fighter's state directly, so the tests look at the fighter as much as at the skill.
// Templates have to be registered before a skill is created, and a loop over several cases clears
// its fighters at the end of each turn.
class SelfSkills : public DashFixture {
 protected:
  SelfSkills() {
    SkillTemplates::Register();
    RegisterEffectTemplates();
    effects = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    // The game type is static, so a value set by another test in the same process would otherwise
    // carry over into this one.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    host.Step();
  }
  // The registrations outlive the fixture object unless they are undone here, so each one made by
  // the constructor has its counterpart, in reverse order.
  ~SelfSkills() override {
    UnregisterEffectTemplates();
    SkillTemplates::Unregister();
  }

  // The skill made from its shipped template as the rig's set-up makes it,
  // at the fighter's points for it.
  template <class T>
  T* Give(CharacterBase* fighter, S type, int32_t level = 1) {
    // Replaces the whole points map, so the fighter has points for this skill only. It is filled
    // before the skill is created and set up, because PostSetup scales the values by these points.
    // A level of -1 stands for a skill without points.
    fighter->SkillsDistributedPoints = std::map<S, int32_t>{{type, level}};
    SkeletonController& rig = *fighter->Skeleton;
    auto* skill = dynamic_cast<T*>(SkillsFactory::Instance().CreateSkill(fighter, type, rig.EnsureSkillsContainer()));
    EXPECT_NE(skill, nullptr) << EnumName(type);
    // ASSERT macros need a function returning void, so a failure is recorded by EXPECT and passed
    // on as null. Callers check the pointer with ASSERT_NE before they use it.
    if (!skill) return nullptr;
    skill->PostSetup(fighter);
    // The rig has to know the skill and its clip before it is played. The clip is looked up by the
    // animation that the skill itself names, so this comes after the set-up.
    rig.Skills[type] = skill;
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // Only the last argument varies between tests. A forced play goes through although an earlier
  // use has just started the cooldown, which the tests that play a skill twice depend on.
  void Play(SkillController* skill, CharacterBase* owner, bool forced = false) {
    skill->PlaySkill(owner, fight->Enemy.Get(), &fight->Enemies, 0, false, true, {}, forced);
  }

  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, since a
  // product just under a whole number would lose one when cut: 0.35 s gives 21 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  // Lists the kinds of negative effect on this fighter, in the HUD's order. Empty entries and
  // effects aimed at another fighter are passed over, so the size is the number of live effects on
  // the fighter.
  static std::vector<EnumEffect> Negative(const CharacterBase* f) {
    std::vector<EnumEffect> kinds;
    for (const auto& e : f->ReferencedHUD->NegativeEffectsList())
      if (e && e->EffectTarget.Get() == f) kinds.push_back(e->Effect);
    return kinds;
  }

  EffectsFactory* effects = nullptr;
};

// ---- Fury ----

TEST_F(SelfSkills, FuryLastsItsFileTimePlusEachLevelAboveTheFirst) {
  struct Case {
    int32_t level;
    float time;
  };
  // Half a second is added for each level above the first: level 5 gives 5 + 4 * 0.5 = 7. A level
  // without points keeps the full 5 s, so Fury has no penalty there.
  for (const Case c : {Case{1, 5}, Case{2, 5.5f}, Case{5, 7}, Case{-1, 5}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    CharacterBase* owner = Armed(0, false);
    auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury, c.level);
    ASSERT_NE(fury, nullptr);
    EXPECT_FLOAT_EQ(fury->Skill_Time, c.time);
    EXPECT_FLOAT_EQ(fury->Skill_CD, 20);
    // The file's values are the fractions themselves.
    EXPECT_FLOAT_EQ(fury->IncreasedDamage, 0.3f);
    EXPECT_FLOAT_EQ(fury->IncreasedReceivedDamage, 0.2f);
    EXPECT_FLOAT_EQ(fury->IncreasedAttackSpeed, 0.25f);
    EXPECT_FLOAT_EQ(fury->IncreasedMovementSpeed, 0.2f);
    EXPECT_FALSE(fury->UseVO);
    Clear({owner});
  }
  // A shrinking time stops at a tenth of a second.
  CharacterBase* owner = Armed(0, false);
  auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury);
  ASSERT_NE(fury, nullptr);
  // Calls the scaling step directly with a falling increment, written as text as the data holds
  // it. Two steps of -3 would take the 5 s to -1, so the result has to come from the floor.
  fury->PerUpgradeIncrease({{"Time_Increase_Value", std::string("-3")}}, 2);
  EXPECT_FLOAT_EQ(fury->Skill_Time, 0.1f);
}

TEST_F(SelfSkills, FuryRunsItsTimeWithAuraLoopAndFractionsThenFades) {
  SkillSounds sounds(host, {"FuryRoar", "FuryLoop"});
  CharacterBase* owner = Armed(0, false);
  auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury);
  ASSERT_NE(fury, nullptr);
  ASSERT_GE(fury->particleSystems.size(), 1u);
  // The clips are named before the play, because the skill reads them when it starts. One is the
  // single roar, the other the loop that has to end with the run.
  fury->skillAudioClip = "FuryRoar";
  fury->additional_skillAudioClip = "FuryLoop";
  SkeletonController* rig = owner->Skeleton.Get();
  Engine::ParticleSystem* aura = fury->particleSystems[0].Get();
  // The speeds are read before the play, so that the later checks are ratios to the fighter's own
  // values: a fraction of 0.2 has to show as 1.2 times the speed, and 0.25 as 1.25 times the
  // attack speed.
  const float speed = owner->MovementSpeed(), attackSpeed = owner->AttackSpeed();

  Play(fury, owner);
  EXPECT_TRUE(owner->IsWhileFury);
  EXPECT_FLOAT_EQ(owner->Skill_Fury_Damage, 0.3f);
  EXPECT_FLOAT_EQ(owner->Skill_Fury_DamageReceived, 0.2f);
  EXPECT_NEAR(owner->MovementSpeed(), speed * 1.2f, 1e-4f);
  EXPECT_NEAR(owner->AttackSpeed(), attackSpeed * 1.25f, 1e-4f);
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::Skill_A_Fury);
  EXPECT_TRUE(fury->SpriteTransform->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(rig->BlobShadow);
  // The first particle system leaves the skill's own effect and hangs under the rig's shadow for
  // the length of the run. The end of this test checks that it is returned.
  EXPECT_EQ(aura->GetTransform()->Parent(), rig->BlobShadow->GetTransform());
  for (const auto& system : fury->particleSystems) EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(sounds.Played("FuryRoar"), 1);
  // The argument picks the side's stoppable source: true is the hero's, false the enemy's.
  EXPECT_TRUE(sounds.StoppableIsPlaying(true));

  // The two waits bracket the 5 s: at 4.9 s Fury still runs, at 5.1 s it is over.
  Seconds(4.9f);
  EXPECT_TRUE(fury->isWhileFury);
  Seconds(0.2f);
  EXPECT_FALSE(fury->isWhileFury);
  EXPECT_FALSE(owner->IsWhileFury);
  EXPECT_FLOAT_EQ(owner->Skill_Fury_AttackSpeed, 0);
  EXPECT_FLOAT_EQ(owner->MovementSpeed(), speed);
  EXPECT_FALSE(sounds.StoppableIsPlaying(true));
  // Emission stops at once, but the object has to stay active for a while, or the particles
  // already in the air would vanish with it.
  for (const auto& system : fury->particleSystems) EXPECT_FALSE(system->IsEmitting());
  // The aura lingers, then goes back home and the effect hides.
  EXPECT_TRUE(fury->SpriteTransform->GetGameObject()->ActiveSelf());
  // This is 5.65 s after the play, so the lingering has to be over within about 0.65 s of the
  // run's end. The aura must be back under the effect by then, ready for the next use.
  Seconds(0.55f);
  EXPECT_EQ(aura->GetTransform()->Parent(), fury->SpriteTransform.Get());
  EXPECT_FALSE(fury->SpriteTransform->GetGameObject()->ActiveSelf());
}

TEST_F(SelfSkills, FuryInTheAirPlaysNoClipAndItsAuraWaitsForTheLanding) {
  CharacterBase* owner = Armed(0, false);
  auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury);
  ASSERT_NE(fury, nullptr);
  SkeletonController* rig = owner->Skeleton.Get();
  Engine::ParticleSystem* aura = fury->particleSystems.at(0).Get();

  // High in a jump: the landing comes by itself.
  owner->GetTransform()->SetPosition({0, 400, 0});
  rig->IsWhileJump = true;
  // The clip from before the play is kept, since it is not enough that Fury's clip is absent: the
  // jump's own clip must go on untouched.
  const EnumSkeletonAnimation before = rig->CurrentAnimation;
  Play(fury, owner);
  EXPECT_NE(rig->CurrentAnimation, EnumSkeletonAnimation::Skill_A_Fury);
  EXPECT_EQ(rig->CurrentAnimation, before);
  EXPECT_TRUE(owner->IsWhileFury);
  EXPECT_TRUE(aura->IsPlaying());
  // The system counts as playing from the start, while its emission is switched by the skill's
  // frame update. That is why a frame is stepped before each look at the emission.
  Frames(1);
  EXPECT_FALSE(aura->EmissionEnabled());
  // At most 240 frames, or 4 s. That is inside Fury's 5 s, so the skill is still running at the
  // landing and at the flag checks that follow.
  host.RunUntil([rig] { return !rig->IsWhileJump; }, 240);
  ASSERT_FALSE(rig->IsWhileJump) << "the fighter never landed";
  Frames(1);
  EXPECT_TRUE(aura->EmissionEnabled());

  // The other moves through the air count too.
  for (bool SkeletonController::*flag : {&SkeletonController::IsWhileShadowJump, &SkeletonController::IsWhileJumpBack}) {
    // The flag is reached through a pointer to member and raised alone, so each move has to
    // silence the aura by itself and let it go again when it ends.
    rig->*flag = true;
    Frames(1);
    EXPECT_FALSE(aura->EmissionEnabled());
    rig->*flag = false;
    Frames(1);
    EXPECT_TRUE(aura->EmissionEnabled());
  }
}

TEST_F(SelfSkills, EveryFuryStopClearsTheFractionsAndStopsTheLoop) {
  SkillSounds sounds(host, {"FuryLoop"});
  // Each side has its own stoppable source, so both are tried: a stop that reached for the wrong
  // one would leave the loop running.
  for (const bool isEnemy : {false, true}) {
    SCOPED_TRACE(isEnemy ? "enemy" : "hero");
    CharacterBase* owner = Armed(isEnemy ? 300.0f : 0.0f, isEnemy);
    auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury);
    ASSERT_NE(fury, nullptr);
    fury->additional_skillAudioClip = "FuryLoop";
    Play(fury, owner, true);
    ASSERT_TRUE(sounds.StoppableIsPlaying(!isEnemy));
    fury->StopSkill();
    EXPECT_FALSE(sounds.StoppableIsPlaying(!isEnemy));
    // Something else loops on the side's source: the second stop ends it too.
    VARNAudioManager::Instance()->PlayStopableSFX("FuryLoop", !isEnemy, true);
    // Fury is already over here. The value is planted by hand, so the zero below can only come
    // from HideSkill clearing the fractions itself, not from the stop before it.
    owner->Skill_Fury_Damage = 1;
    fury->HideSkill();
    EXPECT_FALSE(sounds.StoppableIsPlaying(!isEnemy));
    EXPECT_FLOAT_EQ(owner->Skill_Fury_Damage, 0);
    EXPECT_FLOAT_EQ(owner->Skill_Fury_DamageReceived, 0);
    EXPECT_FLOAT_EQ(owner->Skill_Fury_AttackSpeed, 0);
    EXPECT_FLOAT_EQ(owner->Skill_Fury_MovementSpeed, 0);
    EXPECT_FALSE(owner->IsWhileFury);
    Clear({owner});
  }
}

// ---- Stabs ----

TEST_F(SelfSkills, StabsCooldownFallsPerLevelAndDoublesWithoutPoints) {
  struct Case {
    int32_t level;
    float cooldown;
  };
  // The cooldown falls by 0.4 a level: level 3 gives 8 - 2 * 0.4 = 7.2. Without points it doubles
  // to 16. Level 40 would give 8 - 39 * 0.4 = -7.6 and ends at the floor of 0.1.
  for (const Case c : {Case{1, 8}, Case{3, 7.2f}, Case{-1, 16}, Case{40, 0.1f}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    CharacterBase* owner = Armed(0, false);
    auto* stabs = Give<SkillController_Stabs>(owner, S::Stabs, c.level);
    ASSERT_NE(stabs, nullptr);
    EXPECT_NEAR(stabs->Skill_CD, c.cooldown, 1e-5f);
    EXPECT_FLOAT_EQ(stabs->Skill_DamagePercent, 0.6f);
    EXPECT_FLOAT_EQ(stabs->Skill_Time, 2);
    EXPECT_FLOAT_EQ(stabs->Skill_IncreasedAttackSpeed, 80);
    Clear({owner});
  }
}

TEST_F(SelfSkills, StabsAttacksEveryFrameThroughHitsAndGivesTheJumpBackAtItsEnd) {
  SkillSounds sounds(host, {"Stab"});
  CharacterBase* owner = Armed(0, false);
  // The enemy is not used by name, but Play hands the fight's enemy to the skill, so one has to be
  // there.
  Armed(200, true);
  owner->Skeleton->Type = EnumClass::Spearman;
  auto* stabs = Give<SkillController_Stabs>(owner, S::Stabs);
  ASSERT_NE(stabs, nullptr);
  stabs->skillAudioClip = "Stab";
  SkeletonController* rig = owner->Skeleton.Get();

  Play(stabs, owner);
  EXPECT_TRUE(stabs->IsWhileStabs);
  EXPECT_TRUE(rig->isWhileSkill);
  EXPECT_TRUE(owner->IsImmuneToHurtAnimations);
  EXPECT_FALSE(owner->IsJumpAvailable);
  EXPECT_FLOAT_EQ(owner->SkillIncreasedAttackSpeed, 80);
  ASSERT_TRUE(stabs->indicatorParticle);
  EXPECT_TRUE(stabs->indicatorParticle->IsPlaying());
  // The first sound belongs to the play itself, so the four fall at about 0, 0.1, 0.2 and 0.3 s.
  // The looks at 0.05, 0.15 and 0.45 s lie between these moments and after the last.
  EXPECT_EQ(sounds.Played("Stab"), 1);

  // Four stab sounds, a tenth of a second apart.
  Seconds(0.05f);
  EXPECT_EQ(sounds.Played("Stab"), 1);
  Seconds(0.1f);
  EXPECT_EQ(sounds.Played("Stab"), 2);
  Seconds(0.3f);
  EXPECT_EQ(sounds.Played("Stab"), 4);

  // A blow is asked every frame, even while the rig is being hit; at the
  // flurry's speed each blow is over within its frame and the chain moves
  // on at once.
  int blows = 0;
  for (int i = 0; i < 6; ++i) {
    // The flag is raised again before each frame, so every one of the six blows is asked while the
    // rig counts as hit, whatever the frame before did to the flag.
    rig->IsWhileHit = true;
    const EnumAttackType before = rig->AttackType;
    Frames(1);
    // A new attack type is the sign that the chain has moved on, so a frame whose blow was refused
    // would leave the count short of six.
    if (rig->AttackType != before) ++blows;
  }
  EXPECT_EQ(blows, 6);
  // About 2.05 s after the play, just past the flurry's 2 s. The immunity outlives it by 0.3 s:
  // still on here, gone 0.35 s later.
  Seconds(1.5f);
  EXPECT_FALSE(stabs->IsWhileStabs);
  EXPECT_TRUE(owner->IsJumpAvailable);
  EXPECT_FALSE(rig->isWhileSkill);
  EXPECT_FLOAT_EQ(owner->SkillIncreasedAttackSpeed, 0);
  EXPECT_EQ(sounds.Played("Stab"), 4);
  EXPECT_TRUE(owner->IsImmuneToHurtAnimations);
  Seconds(0.35f);
  EXPECT_FALSE(owner->IsImmuneToHurtAnimations);
}

TEST_F(SelfSkills, AStoppedStabsKeepsTheJumpBlockedAndTheImmunityForAMoment) {
  CharacterBase* owner = Armed(0, false);
  auto* stabs = Give<SkillController_Stabs>(owner, S::Stabs);
  ASSERT_NE(stabs, nullptr);
  // Raised by hand, so that the check after the stop shows StopSkill clearing it.
  owner->Skeleton->EveryShotApplyStun = true;
  Play(stabs, owner);
  Frames(2);
  stabs->StopSkill();
  EXPECT_FALSE(stabs->IsWhileStabs);
  EXPECT_FALSE(owner->Skeleton->EveryShotApplyStun);
  // A stop differs from the flurry running out: it leaves the jump blocked, and the last check of
  // this part finds it blocked still after the immunity has ended.
  EXPECT_FALSE(owner->IsJumpAvailable);
  EXPECT_TRUE(owner->IsImmuneToHurtAnimations);
  Seconds(0.25f);
  EXPECT_TRUE(owner->IsImmuneToHurtAnimations);
  Seconds(0.1f);
  EXPECT_FALSE(owner->IsImmuneToHurtAnimations);
  EXPECT_FALSE(owner->IsJumpAvailable);

  // A new flurry within the 0.3 s keeps its immunity.
  Play(stabs, owner, true);
  // This stop starts the 0.3 s delay that ends the immunity, and the next flurry begins while it
  // is pending. At 0.4 s the delay would have run out, with the new flurry still inside its 2 s,
  // so a delay left alive would strip the immunity from it.
  stabs->StopSkill();
  Play(stabs, owner, true);
  Seconds(0.4f);
  EXPECT_TRUE(stabs->IsWhileStabs);
  EXPECT_TRUE(owner->IsImmuneToHurtAnimations);
}

// ---- Heal ----

TEST_F(SelfSkills, HealLevelsReadTheBossValuesAndTheUnsuffixedIncrement) {
  struct Case {
    S type;
    int32_t level;
    bool boss;
    float share;
    float cooldown;
    bool maxLevel;
  };
  // Heal gains 0.02 a level, for a boss as well: 0.2 + 2 * 0.02 = 0.24 for a fighter and 0.1 + 2 *
  // 0.02 = 0.14 for a boss. Without points the share halves to 0.1 and the cooldown grows by half,
  // from 16 to 24.
  const Case cases[] = {
      {S::Heal, 1, false, 0.2f, 16, false},
      {S::Heal, 3, false, 0.24f, 16, true},
      {S::Heal, -1, false, 0.1f, 24, false},
      {S::Heal, 1, true, 0.1f, 24, false},
      {S::Heal, 3, true, 0.14f, 24, true},
      {S::A_Heal, 1, false, 0.2f, 25, false},
      // The talisman has no penalty for a level without points.
      {S::A_Heal, -1, false, 0.2f, 25, false},
      {S::A_Heal, 2, true, 0.125f, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level << (c.boss ? " boss" : ""));
    CharacterBase* owner = Armed(0, false);
    // The boss flag has to be set before the skill is made and set up, since that is when the
    // boss's values are chosen.
    owner->IsBoss = c.boss;
    auto* heal = Give<SkillController_Heal>(owner, c.type, c.level);
    ASSERT_NE(heal, nullptr);
    EXPECT_NEAR(heal->Skill_HealPercent, c.share, 1e-5f);
    EXPECT_FLOAT_EQ(heal->Skill_CD, c.cooldown);
    EXPECT_EQ(heal->IsMaxLevel, c.maxLevel);
    EXPECT_EQ(heal->RelatedSkeletonAnimation,
              c.type == S::Heal ? EnumSkeletonAnimation::Skill_Heal : EnumSkeletonAnimation::Skill_A_Heal);
    Clear({owner});
  }
}

TEST_F(SelfSkills, HealFromTheThirdLevelEndsEveryNegativeEffect) {
  struct Case {
    S type;
    int32_t level;
    bool cleanses;
  };
  for (const Case c : {Case{S::Heal, 2, false}, Case{S::Heal, 3, true}, Case{S::A_Heal, 1, false},
                       Case{S::A_Heal, 4, true}}) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* enemy = Armed(300, true);
    auto* heal = Give<SkillController_Heal>(owner, c.type, c.level);
    ASSERT_NE(heal, nullptr);
    // A known starting value lets the healed amount be checked as a sum: the share is taken of the
    // maximum, not of the HP left.
    owner->HP = 500;
    ASSERT_TRUE(effects->CreateEffect(EnumEffect::Slow, enemy, owner, nullptr, false));
    ASSERT_TRUE(effects->CreateEffect(EnumEffect::Bleeding, enemy, owner, nullptr, false));
    ASSERT_TRUE(effects->CreateEffect(EnumEffect::Rage, owner, owner, nullptr, false));
    // Shows that Slow and Bleeding count as negative and Rage does not. Without this, an empty
    // list after the heal would prove nothing.
    ASSERT_EQ(Negative(owner).size(), 2u);

    Play(heal, owner);
    // Checked with no frame stepped since the effects were made, so the bleeding has had no time
    // to take any HP.
    EXPECT_NEAR(owner->HP, 500 + heal->Skill_HealPercent * kMaxHP, 1e-3f);
    EXPECT_EQ(Negative(owner).empty(), c.cleanses);
    // The positive one stays either way.
    bool rage = false;
    for (const auto& e : owner->ReferencedHUD->EffectsList) rage = rage || (e && e->Effect == EnumEffect::Rage);
    EXPECT_TRUE(rage);
    // Controls and vulnerability come back 0.2 s later.
    EXPECT_FALSE(owner->isControlsAvailable);
    EXPECT_FALSE(owner->Skeleton->isVulnerable);
    Seconds(0.25f);
    EXPECT_TRUE(owner->isControlsAvailable);
    EXPECT_TRUE(owner->Skeleton->isVulnerable);
    Clear({owner, enemy});
  }
}

TEST_F(SelfSkills, AMythicHealRaisesItsPowerFieldEvenWhileThatCoolsDown) {
  for (const S type : {S::Heal, S::A_Heal}) {
    SCOPED_TRACE(EnumName(type));
    CharacterBase* owner = Armed(0, false);
    CharacterBase* enemy = Armed(300, true);
    // Set before Give, because the set-up is what attaches the additional Power Field to a mythic
    // owner's Heal.
    owner->isMythic = true;
    auto* heal = Give<SkillController_Heal>(owner, type);
    ASSERT_NE(heal, nullptr);
    if (type == S::A_Heal) {
      // The talisman heals without any field, mythic owner or not.
      EXPECT_FALSE(heal->powerfield_Skill);
      Play(heal, owner);
      Seconds(0.5f);
      EXPECT_TRUE(owner->Skeleton->SkillsContainer->GetComponentsInChildren<SkillController_PowerField>(true).empty());
      EXPECT_FALSE(owner->Skeleton->IsProtectedByShield);
      EXPECT_NE(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_PowerField);
      Clear({owner, enemy});
      continue;
    }
    auto* field = dynamic_cast<SkillController_PowerField*>(heal->powerfield_Skill.Get());
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isAdditionalSkill);
    EXPECT_EQ(field->SkillType, S::PowerField);
    EXPECT_TRUE(field->GetTransform()->IsChildOf(owner->Skeleton->SkillsContainer->GetTransform()));
    // Set up again without a rebuild (the fighter's forced stats reset): still one field.
    heal->PostSetup(owner);
    EXPECT_EQ(heal->powerfield_Skill.Get(), field);
    EXPECT_EQ(owner->Skeleton->SkillsContainer->GetComponentsInChildren<SkillController_PowerField>(true).size(), 1u);
    // The field is put on cooldown on purpose: Heal has to raise it although it would not be ready
    // by itself.
    field->SetFullCDOnSkill();
    ASSERT_FALSE(field->IsSkillReady());
    Play(heal, owner);
    // The field gets its owner and opponent at once, with the heal's play. The shield is looked
    // for only half a second later.
    EXPECT_EQ(field->Owner.Get(), owner);
    EXPECT_EQ(field->Opponent.Get(), enemy);
    Seconds(0.5f);
    EXPECT_TRUE(field->isWhilePowerField);
    EXPECT_TRUE(owner->Skeleton->IsProtectedByShield);
    Clear({owner, enemy});
  }
}

// ---- a skill set rebuilt mid-use ----

TEST_F(SelfSkills, ASkillDestroyedMidUseGivesTheFighterItsStateBack) {
  CharacterBase* owner = Armed(0, false);
  SkeletonController* rig = owner->Skeleton.Get();

  auto* fury = Give<SkillController_A_Fury>(owner, S::A_Fury);
  ASSERT_NE(fury, nullptr);
  Play(fury, owner);
  // The aura hangs under the shadow during the run, not under the skill, so destroying the skill's
  // object would not take it along as a child. The handle is taken first and turns false once the
  // object is gone.
  Engine::Handle<Engine::GameObject> aura = fury->particleSystems.at(0)->GetGameObject();
  Engine::Object::Destroy(fury->GetGameObject());
  Frames(1);
  EXPECT_FALSE(owner->IsWhileFury);
  EXPECT_FLOAT_EQ(owner->Skill_Fury_Damage, 0);
  EXPECT_FALSE(aura) << "the aura under the shadow goes with its skill";

  auto* stabs = Give<SkillController_Stabs>(owner, S::Stabs);
  ASSERT_NE(stabs, nullptr);
  Play(stabs, owner);
  Engine::Object::Destroy(stabs->GetGameObject());
  Frames(1);
  EXPECT_FALSE(rig->isWhileSkill);
  // Destroying the skill gives the jump back, unlike StopSkill. No skill would be left to do it
  // later.
  EXPECT_TRUE(owner->IsJumpAvailable);
  EXPECT_FLOAT_EQ(owner->SkillIncreasedAttackSpeed, 0);
  // The late end of the immunity has to come although the skill that began it no longer exists.
  Seconds(0.35f);
  EXPECT_FALSE(owner->IsImmuneToHurtAnimations);

  auto* heal = Give<SkillController_Heal>(owner, S::Heal);
  ASSERT_NE(heal, nullptr);
  Play(heal, owner);
  Engine::Object::Destroy(heal->GetGameObject());
  Frames(1);
  // One frame after the destruction, well before Heal's 0.2 s are over: the lock is lifted by the
  // skill's going and not by its timer.
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_TRUE(rig->isVulnerable);
}

}  // namespace
}  // namespace Quenthal::Testing
