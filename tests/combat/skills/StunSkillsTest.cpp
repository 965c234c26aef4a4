// The stunning skills: Charm (the laid-down weapon, the catch within reach,
// the wait for a stunned opponent, the end without a catch), LightStun (the
// build-up, the stun and the stops by a strong hit or a replaced clip) and
// Thunderstorm (the opposing team struck and stunned, the fighters it
// skips, the mythic second strike) and the levels of all three.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/skills/SkillController_Charm.h"
#include "combat/skills/SkillController_LightStun.h"
#include "combat/skills/SkillController_Thunderstorm.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "game/content/EffectTemplates.h"
#include "tests/combat/skills/DashFixture.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// Plays three stunning skills in a stepped fight and checks whom they stun, for how long and when
// the user gets its controls back. The tests arm the fighters, give one of them a skill at a
// chosen level, play it and wait in real time while watching the stun flag, the list of effects
// and the camera's flash. Skills and stuns go through the real factories, so the effect templates
// and the effects factory must exist before the first skill is played. The time scale is global
// and is set back when a test ends.
class StunSkills : public DashFixture {
 protected:
  StunSkills() {
    RegisterEffectTemplates();
    // Kept so that a test can stun a fighter directly, without a skill.
    effects = Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    host.Step();
  }
  ~StunSkills() override {
    // Some tests run at half speed; restoring the scale here also covers a test that an ASSERT
    // ended early.
    Engine::Time::SetTimeScale(1);
    SkillTemplates::Unregister();
    UnregisterEffectTemplates();
  }

  // The type's skill from its shipped template under the owner's rig, set
  // up for the owner's points as the rig's set-up does.
  template <class Skill>
  Skill* Give(CharacterBase* owner, T type, int32_t level = 1, bool mythic = false) {
    SkeletonController& rig = *owner->Skeleton;
    // The mythic flag and the points are set on the owner before the skill is created, since its
    // set-up takes its values from the owner.
    owner->isMythic = mythic;
    // Replaces the whole map, so no points from an earlier skill remain.
    owner->SkillsDistributedPoints = std::map<T, int32_t>{{type, level}};
    auto* skill = dynamic_cast<Skill*>(SkillsFactory::Instance().CreateSkill(owner, type, rig.EnsureSkillsContainer()));
    // Does not end the function, as gtest's ASSERT macros need a void return type; the next line
    // returns null instead.
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    skill->PostSetup(owner);
    rig.Skills[type] = skill;
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* target) {
    // Has to stay a reference: the skill is given the address of the fight's own list. A copy
    // would be gone when this function returns, while a skill may still be running.
    const auto& team = owner->IsEnemy ? fight->Players : fight->Enemies;
    // Not forced, so the skill starts its cool-down as in a normal fight.
    skill->PlaySkill(owner, target, &team, 0, owner->Skeleton->IsFlipped, true, {}, false);
  }

  void Seconds(float seconds) {
    // Waits in real time, which the time scale does not stretch. At half speed, one second here is
    // half a second of game time. The tolerance keeps a rounding error from adding a frame.
    const float start = Engine::Time::RealtimeSinceStartup();
    while (Engine::Time::RealtimeSinceStartup() - start + 1e-4f < seconds) host.Step();
  }

  void Stun(CharacterBase* target, float seconds) {
    const EffectData data{seconds};
    // An ASSERT in a helper leaves only the helper; the test that called it goes on, marked as
    // failed.
    ASSERT_NE(effects->CreateEffect(EnumEffect::Stun, nullptr, target, &data, false), nullptr);
  }

  static int Stuns(const CharacterBase* target) {
    // IsWhileStun cannot tell one stun from two, so the effects themselves are counted. Empty
    // entries in the list are skipped.
    int count = 0;
    for (const auto& effect : target->ReferencedHUD->EffectsList)
      if (effect && effect->Effect == EnumEffect::Stun && effect->EffectTarget.Get() == target) ++count;
    return count;
  }

  EffectsFactory* effects = nullptr;
};

TEST_F(StunSkills, LevelsReadEachSkillsFile) {
  struct Case {
    T type;
    int32_t level;
    float cooldown;
    float time;
    float damage;
  };
  // The steps count from level 1. Charm at level 3 has 18 - 2 x 0.5 = 17, and at level 60 it would
  // reach 18 - 29.5 = -11.5 and is held at 0.1. LightStun at level 4 lasts 1.5 + 3 x 0.1 = 1.8.
  // Thunderstorm at level 3 deals 1.5 + 2 x 0.18 = 1.86.
  const Case cases[] = {
      // Charm: "CD" 18 lowered by 0.5 a level, never below 0.1; "Time" 2.
      {T::Charm, 1, 18, 2, 0},
      {T::Charm, 3, 17, 2, 0},
      {T::Charm, 60, 0.1f, 2, 0},
      // LightStun: "Time" 1.5 plus 0.1 a level; "CD" 14.
      {T::LightStun, 1, 14, 1.5f, 0},
      {T::LightStun, 4, 14, 1.8f, 0},
      // Thunderstorm: 150 % plus 18 % a level, 14 s; unlearned 1.5 x 14 s and half of 150 %.
      {T::Thunderstorm, 1, 14, 0, 1.5f},
      {T::Thunderstorm, 3, 14, 0, 1.86f},
      {T::Thunderstorm, -1, 21, 0, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    SkillController* skill = nullptr;
    // Stays 0 for Thunderstorm, whose branch reads no time; its rows in the table hold 0 to match.
    float time = 0;
    if (c.type == T::Charm) {
      auto* charm = Give<SkillController_Charm>(owner, c.type, c.level);
      skill = charm;
      time = charm->Skill_Time;
      EXPECT_EQ(charm->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_Charm);
    } else if (c.type == T::LightStun) {
      auto* light = Give<SkillController_LightStun>(owner, c.type, c.level);
      skill = light;
      time = light->Skill_Time;
      EXPECT_EQ(light->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_LightStun);
    } else {
      skill = Give<SkillController_Thunderstorm>(owner, c.type, c.level);
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_Thunderstorm);
    }
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_CD, c.cooldown, 1e-4f);
    // A cool-down timer of 0 after the set-up means that the skill does not start out cooling
    // down.
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 0);
    EXPECT_NEAR(time, c.time, 1e-5f);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->GetDuration(), 0);
    Clear({owner});
  }
}

// ---- Charm ----

TEST_F(StunSkills, ACharmWithNobodyInReachStunsNobodyAndGivesWeaponShieldAndControlsBack) {
  CharacterBase* owner = Armed(0, false);
  auto* shield = Engine::GameObject::Create("Shield", owner->GetTransform())->AddComponent<ShieldController>();
  // The shield must be in place before the charm is played, because the charm lays it down
  // together with the weapon.
  owner->Shield = shield;
  // One unit out of reach: the next test shows that an opponent at 250 is caught.
  CharacterBase* target = Armed(251, true);
  auto* charm = Give<SkillController_Charm>(owner, T::Charm);
  ASSERT_TRUE(charm->CharmParticles);
  Play(charm, owner, target);
  EXPECT_TRUE(charm->isWhileCharming);
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_FALSE(owner->Weapon->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(shield->GetGameObject()->ActiveSelf());
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_Charm);
  EXPECT_TRUE(charm->CharmParticles->IsEmitting());
  EXPECT_FLOAT_EQ(charm->Skill_CD_Timer, 18);

  // The charm runs for 2.5 s. These two waits look at it just before its end, at 2.45 s, and just
  // after, at 2.55 s.
  Seconds(2.45f);
  EXPECT_TRUE(charm->isWhileCharming);
  EXPECT_FALSE(target->IsWhileStun);
  Seconds(0.1f);
  EXPECT_FALSE(charm->isWhileCharming);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_TRUE(owner->Weapon->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(shield->GetGameObject()->ActiveSelf());
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);
  // The opponent steps into reach: the charm is over.
  target->GetTransform()->SetPosition({100, -70, 0});
  // The opponent now stands at 100, well within reach, for half a second; a charm still searching
  // would have caught it.
  Seconds(0.5f);
  EXPECT_FALSE(target->IsWhileStun);
  EXPECT_EQ(Stuns(target), 0);
}

TEST_F(StunSkills, ACharmStunsTheOpponentThatComesIntoReachAndEndsAtOnce) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(400, true);
  auto* charm = Give<SkillController_Charm>(owner, T::Charm);
  Play(charm, owner, target);
  Seconds(1);
  EXPECT_FALSE(target->IsWhileStun);
  // Exactly at the limit of the reach, which counts as within it.
  target->GetTransform()->SetPosition({250, -70, 0});
  // One frame is enough, so the reach is tested while the charm runs and not just at its start or
  // end.
  host.Step();
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_EQ(Stuns(target), 1);
  EXPECT_FALSE(charm->isWhileCharming);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_TRUE(owner->Weapon->GetGameObject()->ActiveSelf());
  // The particles outlast the catch although the charm itself is over.
  EXPECT_TRUE(charm->CharmParticles->IsEmitting());
  Seconds(0.55f);
  EXPECT_FALSE(charm->CharmParticles->IsEmitting()) << "stopped half a second after the catch";
  // The stun lasts the file's "Time", 2 s; the charm's own end adds nothing.
  Seconds(1.3f);
  // Now 0.55 + 1.3 = 1.85 s after the catch, short of the 2 s. The charm's own 2.5 s would have
  // run out within this wait, so a second stun from its end would show in the count.
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_EQ(Stuns(target), 1);
  // Brings the total to 2.15 s, past the end of the stun.
  Seconds(0.3f);
  EXPECT_FALSE(target->IsWhileStun);
}

TEST_F(StunSkills, ACharmNeverStunsAStunnedOpponentAndWaitsForItsStunToEnd) {
  struct Case {
    const char* name;
    float stunLeft;
    bool caught;
  };
  // The charm lasts 2.5 s, so a stun of 1 s leaves it time for a catch and a stun of 3 s does not.
  const Case cases[] = {{"a stun that ends within the charm", 1, true},
                        {"a stun that outlasts the charm", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(100, true);
    auto* charm = Give<SkillController_Charm>(owner, T::Charm);
    // The stun must come first, so that the charm finds the opponent already stunned on its first
    // frame.
    Stun(target, c.stunLeft);
    Play(charm, owner, target);
    Seconds(0.5f);
    // The opponent is well within reach at 100, yet it has no second stun and the charm keeps
    // waiting.
    EXPECT_EQ(Stuns(target), 1);
    EXPECT_TRUE(charm->isWhileCharming);
    // Ends 0.05 s after the first stun would, at 1.05 s or 3.05 s from the start. A stun seen then
    // must be a new one.
    Seconds(c.stunLeft - 0.5f + 0.05f);
    if (c.caught) {
      EXPECT_TRUE(target->IsWhileStun) << "stunned again once free";
      EXPECT_FALSE(charm->isWhileCharming);
    } else {
      EXPECT_FALSE(target->IsWhileStun) << "the first stun ends when it would have";
      EXPECT_FALSE(charm->isWhileCharming);
      EXPECT_TRUE(owner->isControlsAvailable);
    }
    Clear({owner, target});
  }
}

// ---- LightStun ----

TEST_F(StunSkills, ALightStunFlashesThreeTimesThenStunsAndCoolsDownFromItsEnd) {
  // Half-speed game time: the build-up follows real time.
  Engine::Time::SetTimeScale(0.5f);
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(400, true);
  auto* light = Give<SkillController_LightStun>(owner, T::LightStun, 2);
  Play(light, owner, target);
  EXPECT_FALSE(owner->isControlsAvailable);
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_LightStun);
  // The highest alpha of the three flashes that come before the stun, each brighter than the one
  // before.
  const float peaks[] = {0.2f, 0.3f, 0.4f};
  for (float peak : peaks) {
    SCOPED_TRACE(peak);
    float top = 0;
    const float start = Engine::Time::RealtimeSinceStartup();
    while (Engine::Time::RealtimeSinceStartup() - start + 1e-4f < SkillController_LightStun::StepTime) {
      EXPECT_FALSE(target->IsWhileStun);
      // A flash rises and falls within its step, so the highest value of the frames is kept. The
      // frames may miss the exact peak, hence the tolerance of 0.03.
      top = std::max(top, camera->Flash->Alpha());
      host.Step();
    }
    EXPECT_NEAR(top, peak, 0.03f);
    EXPECT_FALSE(owner->isControlsAvailable);
  }
  // The stun lands when the third step ends, and not during the flashes, which the loop checks on
  // each frame.
  EXPECT_TRUE(target->IsWhileStun);
  EXPECT_NEAR(camera->Flash->Alpha(), 1, 0.03f) << "the bright flash";
  EXPECT_FALSE(owner->isControlsAvailable);
  // The stun runs on game time and Seconds waits in real time. At normal speed the two agree, so
  // the waits below measure the stun directly.
  Engine::Time::SetTimeScale(1);
  Seconds(0.44f);
  EXPECT_TRUE(owner->isControlsAvailable);
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);
  // The cool-down starts over at the end: 14 s.
  EXPECT_GT(light->Skill_CD_Timer, 13.9f);
  // The stun of level 2 lasts 1.6 s of game time, 0.44 s of it gone.
  Seconds(1.06f);
  // 0.44 + 1.06 = 1.5 s of the stun's 1.6 s are gone. The next wait brings it to 1.7 s, past the
  // end.
  EXPECT_TRUE(target->IsWhileStun);
  Seconds(0.2f);
  EXPECT_FALSE(target->IsWhileStun);
}

TEST_F(StunSkills, ALightStunStoppedBeforeItsStunGivesControlsBackAndRestartsTheCooldown) {
  struct Case {
    const char* name;
    float at;
    bool strongHit;
    // The brightest flash after the stop: the step that found it still
    // runs to its end, no later one follows.
    float brightest;
    bool stuns;
  };
  // The moments fall into different steps: 0.2 s is in the first flash, 0.5 s in the second and
  // 1.0 s in the third. After the third no flash is left to give up, so the stun still comes.
  const Case cases[] = {
      {"a strong hit in the build-up", 0.5f, true, 0.3f, false},
      {"another clip during the first flash", 0.2f, false, 0.3f, false},
      {"another clip found only at the stun", 1.0f, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(400, true);
    auto* light = Give<SkillController_LightStun>(owner, T::LightStun);
    Play(light, owner, target);
    Seconds(c.at);
    // Whatever the timer shows, a stop starts the cool-down over.
    light->Skill_CD_Timer = 5;
    if (c.strongHit) {
      // A strong hit stops the skill within the call itself, so the controls and the timer are
      // checked without stepping a frame. A changed clip is noticed at the skill's next step.
      owner->GotDamage(target, 10, {.isStrong = true});
      EXPECT_TRUE(owner->isControlsAvailable);
      EXPECT_FLOAT_EQ(light->Skill_CD_Timer, 14);
    } else {
      owner->Skeleton->SetAnimation(EnumSkeletonAnimation::Idle);
      EXPECT_FALSE(owner->isControlsAvailable) << "found at the next step";
    }
    float brightest = 0;
    bool stunned = false;
    // 120 frames are about two seconds, enough for the remaining flashes and for a stun that still
    // comes.
    for (int frame = 0; frame < 120; ++frame) {
      host.Step();
      brightest = std::max(brightest, camera->Flash->Alpha());
      // Remembers a stun once seen: the 1.5 s of level 1 are over before the loop ends, so the
      // flag alone would read false.
      stunned = stunned || target->IsWhileStun;
    }
    EXPECT_NEAR(brightest, c.brightest, 0.03f);
    EXPECT_TRUE(owner->isControlsAvailable);
    // A timer left at 5 would have dropped to about 3 by now; a value above 12 means that it
    // started over at 14.
    EXPECT_GT(light->Skill_CD_Timer, 12);
    EXPECT_EQ(stunned, c.stuns);
    Clear({owner, target});
  }
}

// A skill set rebuilt mid-use (the skill object destroyed) frees the
// fighter. One skill per test: the fixture's fight hands every fighter its
// controls back two seconds in.
class StunSkillsRebuilt : public StunSkills {
 protected:
  // Shared by the tests below, which differ in the skill's class and type alone. The skill is
  // destroyed 0.3 s in, when both the charm and the build-up of the light stun are still running.
  template <class Skill>
  void RebuiltMidUseFreesTheFighter(T type) {
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(400, true);
    Skill* skill = Give<Skill>(owner, type);
    Play(skill, owner, target);
    Seconds(0.3f);
    // Without this the check after the rebuild would also pass for a skill that had not taken the
    // controls.
    ASSERT_FALSE(owner->isControlsAvailable);
    Engine::Object::Destroy(skill->GetGameObject());
    host.Step();
    EXPECT_TRUE(owner->isControlsAvailable);
    // Matters for the charm, which hides the weapon while it runs.
    EXPECT_TRUE(owner->Weapon->GetGameObject()->ActiveSelf());
    // Reaches 1.8 s after the start, beyond the moment at which the light stun would have struck,
    // so a stun left pending would show.
    Seconds(1.5f);
    EXPECT_FALSE(target->IsWhileStun);
  }
};

TEST_F(StunSkillsRebuilt, ACharm) { RebuiltMidUseFreesTheFighter<SkillController_Charm>(T::Charm); }
TEST_F(StunSkillsRebuilt, ALightStun) { RebuiltMidUseFreesTheFighter<SkillController_LightStun>(T::LightStun); }

// ---- Thunderstorm ----

TEST_F(StunSkills, AThunderstormStrikesAndStunsEveryLivingOpponentOnTheArenaOnly) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* standing = Armed(300, true);
  CharacterBase* dead = Armed(400, true);
  dead->HP = 0;
  CharacterBase* walkingIn = Armed(500, true);
  walkingIn->GoIntoScreen = true;
  CharacterBase* walkingOut = Armed(600, true);
  walkingOut->GoOutOfScreen = true;
  CharacterBase* away = Armed(700, true);
  away->GetGameObject()->SetActive(false);
  // Far away and behind the owner: neither the distance nor the side spares an opponent.
  CharacterBase* far = Armed(-900, true);
  auto* storm = Give<SkillController_Thunderstorm>(owner, T::Thunderstorm, 1);
  // The remote value is a string and must be set before the skill is played. The factor of 2 turns
  // the 1.5 of level 1 into the 3 checked below.
  remote.remote["_GAME_THUNDERSTORM_DAMAGE"] = "2";
  Play(storm, owner, standing);
  for (CharacterBase* struck : {standing, far}) {
    EXPECT_TRUE(struck->IsWhileStun);
    EXPECT_GT(Lost(struck), 0);
  }
  EXPECT_FLOAT_EQ(owner->Skeleton->lightningDamageModification, 3) << "1.5 x the remote factor";
  for (CharacterBase* skipped : {dead, walkingIn, walkingOut, away}) {
    // These four stand in the same opposing list as the two struck ones, so it is their state that
    // spares them.
    EXPECT_FALSE(skipped->IsWhileStun);
    EXPECT_EQ(Stuns(skipped), 0);
    EXPECT_FLOAT_EQ(skipped->HP, skipped == dead ? 0 : kMaxHP);
  }
  EXPECT_FALSE(owner->IsWhileStun);
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_Thunderstorm);
  // The remote stun time's default, 0.25 s.
  Seconds(0.2f);
  // 0.2 s into a stun of 0.25 s; the next wait ends at 0.3 s, when it must be over.
  EXPECT_TRUE(standing->IsWhileStun);
  Seconds(0.1f);
  EXPECT_FALSE(standing->IsWhileStun);
}

TEST_F(StunSkills, AnOpponentsThunderstormStrikesThePlayersTeam) {
  CharacterBase* player = Armed(0, false);
  CharacterBase* ally = Armed(-200, false);
  CharacterBase* owner = Armed(300, true);
  CharacterBase* itsAlly = Armed(500, true);
  auto* storm = Give<SkillController_Thunderstorm>(owner, T::Thunderstorm, 1);
  // Thrown by an enemy, so the players' list is passed on and the storm has to leave its own side
  // alone.
  Play(storm, owner, player);
  EXPECT_TRUE(player->IsWhileStun);
  EXPECT_TRUE(ally->IsWhileStun);
  EXPECT_FALSE(itsAlly->IsWhileStun);
  EXPECT_FLOAT_EQ(itsAlly->HP, kMaxHP);
}

TEST_F(StunSkills, AMythicThunderstormStrikesAgainAfterARealQuarterSecond) {
  struct Case {
    const char* name;
    bool mythic;
    int strikes;
  };
  const Case cases[] = {{"a paladin", false, 1}, {"a mythic paladin", true, 2}};
  // At half speed a delay of 0.23 s in game time would take 0.46 s of real time, so the measured
  // moment tells which clock the second strike follows.
  Engine::Time::SetTimeScale(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    auto* storm = Give<SkillController_Thunderstorm>(owner, T::Thunderstorm, 1, c.mythic);
    EXPECT_EQ(storm->isMythic, c.mythic);
    Play(storm, owner, target);
    // The first strike lands within the call to Play, so its damage can be read before a frame is
    // stepped.
    const float first = Lost(target);
    ASSERT_GT(first, 0);
    const float start = Engine::Time::RealtimeSinceStartup();
    float againAt = -1;
    int stunsThen = 0;
    // Watches beyond the second strike, up to 0.6 s, so a third one at the same interval, at about
    // 0.46 s, would show in the total damage.
    while (Engine::Time::RealtimeSinceStartup() - start < 0.6f) {
      host.Step();
      // Records just the first frame on which the damage rises above that of the first strike;
      // later frames leave the time and the count alone.
      if (againAt >= 0 || !(Lost(target) > first)) continue;
      againAt = Engine::Time::RealtimeSinceStartup() - start;
      // Counted at that moment because the stuns end soon: 0.25 s of game time is 0.5 s of real
      // time here, so at 0.23 s the first one is still running.
      stunsThen = Stuns(target);
    }
    if (c.strikes == 2) {
      EXPECT_GE(againAt + 1e-4f, 0.23f);
      // The strike is seen on the first frame after it is due, so it may appear up to one frame,
      // 1/60 s, late.
      EXPECT_LE(againAt, 0.23f + 1.0f / 60 + 1e-4f);
      EXPECT_FLOAT_EQ(Lost(target), 2 * first);
      EXPECT_EQ(stunsThen, 2) << "stunned again while the first stun runs";
    } else {
      // The time still holds its starting value of -1, as the damage did not rise again.
      EXPECT_LT(againAt, 0) << "one strike only";
      EXPECT_FLOAT_EQ(Lost(target), first);
    }
    Clear({owner, target});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
