// The reaper's Bone Spike and Life Drain, made from their shipped templates:
// the level scaling of both files; the spikes of a use (one, or a mythic
// reaper's several, each at the target's place of its moment, a world
// boss struck beside its controller's place), the spike's one hit and its
// direction, a remote spike count below one, and spikes of a disabled or
// destroyed skill; the drain's flight and return times, its reach, its
// heal, and the computer opponent's answers to both skills.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/FSMSystem.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController_BoneSpike.h"
#include "combat/skills/SkillController_LifeDrain.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/props/BoneSpikeController.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/skills/DashFixture.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/support/CameraShakeProbe.h"

namespace Quenthal::Testing {
namespace {

// A test arms two fighters, gives one a skill with Give, uses it with Play and then steps the host
// to chosen moments with RunTo, reading positions, hits, shakes and healing on the way. Give
// registers the skill on the rig and sets it up, so flags such as isMythic and the remote spike
// count have to be set before it. Times are counted from a start taken just before Play, which
// keeps successive checks on one timeline. Tests that loop over cases call Clear at the end of a
// pass so that fighters of one case do not take part in the next.
class ReaperSkills : public DashFixture {
 protected:
  // AttackSkill's share 1.4 of 100, times the level 1 fractions.
  static constexpr float kSpikeHit = 196;  // x 1.4
  static constexpr float kDrainHit = 42;   // x 0.3

  ~ReaperSkills() override {
    // The game type is static, and the survival tower test changes it; without the reset later
    // tests would inherit it.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    SkillTemplates::Unregister();
  }

  // The type's skill from its template on the fighter's rig, set up at the
  // level.
  template <class T>
  T* Give(CharacterBase* owner, EnumSkillType type, int32_t level = 1) {
    SkeletonController& rig = *owner->Skeleton;
    auto* skill = dynamic_cast<T*>(SkillsFactory::Instance().CreateSkill(owner, type, rig.GetGameObject()));
    EXPECT_NE(skill, nullptr) << EnumName(type);
    if (!skill) return nullptr;
    // The rig's map and the owner's points are filled before PostSetup, which scales the skill by
    // the level found for its type. A level of -1 gives the weaker default version.
    rig.Skills[type] = skill;
    owner->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{type, level}};
    skill->PostSetup(owner);
    // Comes after PostSetup and takes the clip that the skill names by then.
    rig.loadAnimationToSkill(type, skill->RelatedSkeletonAnimation);
    return skill;
  }

  // Passing forced as true allows a second use without waiting out the cooldown, as the world boss
  // test needs when it plays one skill twice.
  void Play(SkillController* skill, CharacterBase* owner, CharacterBase* target, bool forced = false) {
    skill->PlaySkill(owner, target, &fight->Enemies, 0, owner->Skeleton->IsFlipped, true, {}, forced);
  }

  // Steps whole frames until the given time after start, not after the call, so RunTo(start, 0.2f)
  // followed by RunTo(start, 0.35f) advances about 0.15 s. The 0.0001 s margin keeps a rounding
  // error from costing an extra frame. A moment already past makes no step.
  void RunTo(float start, float seconds) {
    while (Engine::Time::CurrentTime() - start + 1e-4f < seconds) host.Step();
  }
  static float Now() { return Engine::Time::CurrentTime(); }
  static void MoveTo(CharacterBase* fighter, float x) { fighter->GetTransform()->SetPosition({x, -70, 0}); }

  static Engine::Transform* Bone(const SkillController_BoneSpike* skill, size_t i) {
    return skill->spikes.at(i)->boneSpikeSprite->GetTransform();
  }
  // Whether the spike is out of the ground (shown and above its rest).
  static bool Risen(const SkillController_BoneSpike* skill, size_t i) {
    // The spike rests at y -255; one unit of margin keeps a spike lying at its rest from counting
    // as risen.
    const Engine::Transform* t = Bone(skill, i);
    return t->GetGameObject()->ActiveSelf() && t->Position().y > -255 + 1;
  }
};

TEST_F(ReaperSkills, LevelsScaleBothFilesAndADefaultSkillIsWeakerAndSlower) {
  struct Case {
    EnumSkillType type;
    int32_t level;
    float damage;
    float cooldown;
  };
  // Bone Spike gains 0.15 a level, so level 3 is 1.4 + 2 x 0.15 = 1.7; Life Drain gains 0.04, so
  // level 4 is 0.3 + 3 x 0.04 = 0.42. The default at -1 has half the level 1 damage and one and a
  // half times the cooldown: 9 becomes 13.5 and 13 becomes 19.5.
  const Case cases[] = {
      {EnumSkillType::BoneSpike, -1, 0.7f, 13.5f},  {EnumSkillType::BoneSpike, 1, 1.4f, 9},
      {EnumSkillType::BoneSpike, 3, 1.7f, 9},       {EnumSkillType::LifeDrain, -1, 0.15f, 19.5f},
      {EnumSkillType::LifeDrain, 1, 0.3f, 13},      {EnumSkillType::LifeDrain, 4, 0.42f, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, false);
    // The cast on one branch gives both branches of the conditional a common type; the two skill
    // pointers have none of their own.
    SkillController* skill = c.type == EnumSkillType::BoneSpike
                                 ? static_cast<SkillController*>(Give<SkillController_BoneSpike>(owner, c.type, c.level))
                                 : Give<SkillController_LifeDrain>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, c.cooldown);
    if (auto* drain = dynamic_cast<SkillController_LifeDrain*>(skill)) {
      EXPECT_FLOAT_EQ(drain->Skill_HealPercent, 0.5f) << "the heal share does not grow or shrink";
      EXPECT_FLOAT_EQ(drain->Skill_Distance, 500);
      EXPECT_EQ(drain->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_LifeDrain);
      EXPECT_FALSE(drain->drainWeapon->GetGameObject()->ActiveSelf());
      EXPECT_NE(drain->boxCollider.Get(), nullptr);
    } else {
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_BoneSpike);
    }
    Clear({owner});
  }
}

// ---- Bone Spike ----

TEST_F(ReaperSkills, OneSpikeRisesAtTheOpponentHitsItOnceShakesAndItsCrackFades) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
  ASSERT_EQ(skill->spikes.size(), 1u);
  for (const auto& asset : skill->spikes[0]->assets) EXPECT_FALSE(asset->ActiveSelf());
  // Attached before the use, so that the shake of the first spike is seen from its start.
  Testing::CameraShakeProbe shake(*camera);
  const float start = Now();
  Play(skill, owner, target);
  EXPECT_FALSE(skill->IsSkillReady());
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_BoneSpike);
  host.Step();
  ASSERT_TRUE(skill->spikes[0]->boneSpikeSprite->GetGameObject()->ActiveSelf()) << "the first spike rises at once";
  EXPECT_FLOAT_EQ(Bone(skill, 0)->Position().x, 300);
  EXPECT_FLOAT_EQ(skill->spikes[0]->mainSprite->GetTransform()->Position().x, 300);

  // The shake starts with the rise and lasts 0.35 s, so 0.2 s lies inside it and the check at 0.8
  // s well past it.
  RunTo(start, 0.2f);
  EXPECT_FLOAT_EQ(shake.Strength(), 50) << "the rising spike shakes the camera";
  RunTo(start, 0.35f);
  EXPECT_FLOAT_EQ(Lost(target), kSpikeHit);
  // Up and down again: the spike keeps touching the opponent for a while.
  RunTo(start, 0.8f);
  EXPECT_FLOAT_EQ(Lost(target), kSpikeHit) << "one hit per spike";
  EXPECT_NEAR(Bone(skill, 0)->Position().y, -255, 1);
  EXPECT_FLOAT_EQ(shake.Strength(), 0) << "for 0.35 s";

  Engine::Sprite* crack = skill->spikes[0]->mainSprite.Get();
  // The crack begins to fade at 0.4 s and takes 1.5 s. At 1.15 s it is halfway, so its alpha must
  // lie strictly between 0 and the starting 0.9.
  RunTo(start, 0.4f + 0.75f);
  EXPECT_LT(crack->GetColor().a, 0.9f);
  EXPECT_GT(crack->GetColor().a, 0);
  // Just past the end of the fade at 1.9 s. The assets are hidden and the alpha is back at 0.9,
  // ready for another use.
  RunTo(start, 0.4f + 1.5f + 0.05f);
  for (const auto& asset : skill->spikes[0]->assets) EXPECT_FALSE(asset->ActiveSelf());
  EXPECT_FLOAT_EQ(crack->GetColor().a, 0.9f);
}

TEST_F(ReaperSkills, AMythicReaperRaisesThreeSpikesEachAtTheTargetOfItsMoment) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  // Set before Give, because the number of spikes is already settled when set-up returns.
  owner->isMythic = true;
  // Never knocked away: the test alone moves it.
  target->Skeleton->isVulnerable = false;
  auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
  ASSERT_EQ(skill->spikes.size(), 3u);
  // The copies are new objects beside the template's spike.
  EXPECT_NE(skill->spikes[1].Get(), skill->spikes[0].Get());
  EXPECT_EQ(skill->spikes[1]->GetTransform()->Parent(), skill->spikes[0]->GetTransform()->Parent());
  const float start = Now();
  Play(skill, owner, target);
  const float places[] = {300, 420, 180};
  // The spikes rise at 0, 0.3 and 0.6 s. The target is moved right after the previous spike has
  // been checked: at about 0.02 s it goes to 420, the second spike is still hidden at 0.28 s, and
  // at 0.32 s it stands at 420. A place stored at the moment of use would give 300 instead.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const float at = 0.3f * static_cast<float>(i);
    MoveTo(target, places[i]);
    if (i > 0) {
      RunTo(start, at - 0.02f);
      EXPECT_FALSE(skill->spikes[i]->boneSpikeSprite->GetGameObject()->ActiveSelf()) << "not before its time";
    }
    RunTo(start, at + 0.02f);
    ASSERT_TRUE(skill->spikes[i]->boneSpikeSprite->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Bone(skill, i)->Position().x, places[i]);
  }
  // A second set-up reuses the spikes.
  skill->PostSetup(owner);
  // Set-up can run again on a living skill, so it must not add copies to those it already has.
  EXPECT_EQ(skill->spikes.size(), 3u);
}

TEST_F(ReaperSkills, AWorldBossIsStruckBesideItsControllersPlace) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* boss = Armed(300, true);
  boss->Skeleton->isWorldBoss = true;
  // Keeps the boss from being knocked away, so that the case without a controller still finds it
  // at 300 after any earlier blow.
  boss->Skeleton->isVulnerable = false;
  auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
  struct Case {
    const char* name;
    bool controller;
    float x;
  };
  for (const Case& c : {Case{"no controller: the fighter's x", false, 300}, Case{"controller at 450", true, 500}}) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so the entry exists just for the case that wants it. With a
    // controller at 450 the spike rises at 500, 50 to its right, and the fighter's own x of 300 is
    // ignored.
    std::optional<NeighbourEntry<std::optional<Engine::Vector2>()>> entry;
    if (c.controller)
      entry.emplace(FighterNeighbours::WorldBossPosition2D,
                    [] { return std::optional<Engine::Vector2>(Engine::Vector2{450, 0}); });
    // Forced, because the second pass reuses a skill that is still cooling down from the first.
    Play(skill, owner, boss, true);
    host.Step();
    EXPECT_FLOAT_EQ(Bone(skill, 0)->Position().x, c.x);
  }
}

TEST_F(ReaperSkills, TheSpikeKnocksAwayFromTheOwnerWhicheverWayItFaces) {
  struct Case {
    float ownerX, targetX;
    bool flipped;
    float direction;
  };
  // The direction follows the places of the two fighters: an owner at 0 pushes a target at 300 to
  // the right (1), an owner at 600 pushes it to the left (-1). The flipped flag varies
  // independently to show that facing has no say in it.
  const Case cases[] = {{0, 300, false, 1}, {0, 300, true, 1}, {600, 300, false, -1}, {600, 300, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownerX << " -> " << c.targetX << (c.flipped ? " flipped" : ""));
    CharacterBase* owner = Armed(c.ownerX, false);
    CharacterBase* target = Armed(c.targetX, true);
    auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
    // After the rig's start, which takes the facing from its transform.
    host.Step();
    owner->Skeleton->IsFlipped = c.flipped;
    Play(skill, owner, target);
    host.Step();
    // The weapon's forced values are read after one frame, once the spike has begun to rise and
    // has been given its damage and direction.
    WeaponController* weapon = skill->spikes[0]->weaponController.Get();
    ASSERT_TRUE(weapon->ForcedDirection.has_value());
    EXPECT_FLOAT_EQ(*weapon->ForcedDirection, c.direction);
    EXPECT_FLOAT_EQ(weapon->ForcedDamageValue, kSpikeHit);
    EXPECT_TRUE(weapon->ForcedStrong.value_or(false));
    EXPECT_TRUE(weapon->IsHelperWeapon);
    // Facing does decide how the spike looks: it mirrors the sprite and turns the 20 degree tilt
    // to the other side.
    EXPECT_EQ(skill->spikes[0]->boneSpikeSprite->FlipX(), c.flipped);
    EXPECT_FLOAT_EQ(Bone(skill, 0)->LocalEulerZ(), c.flipped ? -20.0f : 20.0f) << "tilted before the rise";
    Clear({owner, target});
  }
}

TEST_F(ReaperSkills, ARemoteSpikeCountBelowOneRaisesNothingButStartsTheCooldown) {
  // Set before Give, which reads the count while building the spikes. The owner is mythic so that
  // this value applies at all.
  remote.remote["MYTHICSKILL_REAPER_SPIKES"] = "0";
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  owner->isMythic = true;
  auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
  EXPECT_TRUE(skill->spikes.empty());
  Testing::CameraShakeProbe shake(*camera);
  const float start = Now();
  Play(skill, owner, target);
  // With no spikes to raise, the use must still go through: the cooldown runs and the clip plays,
  // so the owner cannot try again on the next frame.
  EXPECT_FALSE(skill->IsSkillReady());
  EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_BoneSpike);
  RunTo(start, 0.1f);
  EXPECT_FLOAT_EQ(shake.Strength(), 0) << "no spike shakes the camera";
  RunTo(start, 1);
  EXPECT_EQ(Lost(target), 0);
}

TEST_F(ReaperSkills, SpikesStillRiseWhileTheSkillIsDisabledAndNotOnceItIsDestroyed) {
  Testing::CameraShakeProbe shake(*camera);
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "disabled");
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(300, true);
    target->Skeleton->isVulnerable = false;
    owner->isMythic = true;
    auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
    // Handles read as null once their object is destroyed, while the raw skill pointer would
    // dangle. After the destruction the destroyed branch looks at handles alone.
    Engine::Handle<SkillController_BoneSpike> kept = skill;
    Engine::Handle<Engine::GameObject> second = skill->spikes[1]->boneSpikeSprite->GetGameObject();
    const float start = Now();
    Play(skill, owner, target);
    // At 0.2 s the first spike is up and the second, due at 0.3 s, is still waiting. The skill is
    // disabled or destroyed between the two.
    RunTo(start, 0.2f);
    ASSERT_TRUE(Risen(skill, 0));
    Engine::Handle<Engine::GameObject> first = skill->spikes[0]->boneSpikeSprite->GetGameObject();
    if (destroyed) {
      Engine::Object::Destroy(skill->GetGameObject());
    } else {
      skill->GetGameObject()->SetActive(false);
    }
    // Late enough for the second spike to have risen at 0.3 s if the sequence survived. Disabling
    // the object must not stop it; destroying the object must.
    RunTo(start, 0.35f);
    if (destroyed) {
      EXPECT_FALSE(kept.Get());
      EXPECT_FALSE(first.Get()) << "a raised spike's parts go with the skill";
      EXPECT_FALSE(second.Get());
    } else {
      EXPECT_TRUE(second->ActiveSelf()) << "the second spike rose";
      EXPECT_FLOAT_EQ(Bone(skill, 1)->Position().x, 300);
      // Back on before the clean-up, so that the pass ends with the skill in its usual state.
      skill->GetGameObject()->SetActive(true);
    }
    // The first spike's shake is over by now; the second's lasts to 0.65 s.
    RunTo(start, 0.45f);
    EXPECT_FLOAT_EQ(shake.Strength(), destroyed ? 0 : 50) << "only a later spike shakes";
    Clear({owner, target});
  }
}

TEST_F(ReaperSkills, InTheSurvivalTowerEachSpikeOfAHeroTakesTheClosestOpponentAndHitsEachOnce) {
  // Set before the fighters and the skill are made, so that the whole set-up already runs in tower
  // mode.
  GameManager::CurrentGameType = GameType::SurvivalTower;
  CharacterBase* owner = Armed(0, false);
  CharacterBase* far = Armed(500, true);
  CharacterBase* near = Armed(250, true);
  auto* skill = Give<SkillController_BoneSpike>(owner, EnumSkillType::BoneSpike);
  const float start = Now();
  // The far fighter is passed as the target on purpose: the spike must rise at 250 under the
  // nearer one instead of at 500.
  Play(skill, owner, far);
  host.Step();
  EXPECT_FLOAT_EQ(Bone(skill, 0)->Position().x, 250) << "the closest, not the one given";
  WeaponController* weapon = skill->spikes[0]->weaponController.Get();
  // One entry for each enemy lets a single spike strike several fighters, yet each of them once.
  // The shared flag therefore stays on even after the near one has been hit.
  EXPECT_EQ(weapon->isForcedActiveToDealDamageList.size(), fight->Enemies.size());
  RunTo(start, 0.8f);
  EXPECT_FLOAT_EQ(Lost(near), kSpikeHit);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_TRUE(weapon->IsForcedActiveToDealDamage) << "the list, not the flag, ends each fighter's hit";
}

// ---- Life Drain ----

TEST_F(ReaperSkills, TheSphereFliesDxOver1500AndTheStreamReturnsDxOver1000ThenHealsHalfTheDamage) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  // A known starting value makes the heal readable: half of 42 is 21, so the owner must end at
  // 521.
  owner->HP = 500;
  auto* skill = Give<SkillController_LifeDrain>(owner, EnumSkillType::LifeDrain);
  WeaponController* sphere = skill->drainWeapon.Get();
  const float start = Now();
  Play(skill, owner, target);
  EXPECT_FALSE(skill->IsSkillReady());
  ASSERT_TRUE(sphere->GetGameObject()->ActiveSelf());
  // Detached for the flight, so that the owner's own movement does not carry the sphere along.
  EXPECT_EQ(sphere->GetTransform()->Parent(), nullptr);
  EXPECT_FLOAT_EQ(sphere->ForcedDamageValue, kDrainHit);
  EXPECT_FLOAT_EQ(sphere->ForcedDirection.value_or(0), 1);
  EXPECT_FALSE(sphere->ForcedStrong.value_or(true));
  EXPECT_TRUE(sphere->ForcedHurt.value_or(false));
  EXPECT_FLOAT_EQ(skill->boxCollider->Center().x, -50);

  // Linear: halfway along (0 -> 300 + 100 lead) at half of 0.2 s.
  RunTo(start, 0.1f);
  EXPECT_NEAR(sphere->GetTransform()->Position().x, 200, 15);
  EXPECT_EQ(Lost(target), 0) << "not there yet";
  float hitAt = 0;
  // Finds the frame of the hit instead of assuming it, since contact comes somewhere before the
  // end of the 0.2 s flight (300 / 1500). The limit of 0.25 s ends the loop if the sphere misses.
  while (hitAt == 0 && Now() - start < 0.25f) {
    host.Step();
    if (Lost(target) > 0) hitAt = Now();
  }
  ASSERT_GT(hitAt, 0) << "the sphere touches the opponent on its way";
  EXPECT_FLOAT_EQ(Lost(target), kDrainHit);
  EXPECT_FALSE(sphere->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(sphere->IsForcedActiveToDealDamage);
  // The return is timed from where the stream starts, not from the target's x. A start at 300, for
  // example, takes 300 / 1000 = 0.3 s to come home, and the heal is due then, not at the hit.
  const float from = skill->DrainBottomParticleSystem->GetTransform()->Position().x;
  EXPECT_GT(from, 0);
  const float back = std::abs(from) / 1000;
  RunTo(hitAt, back - 0.02f);
  EXPECT_FLOAT_EQ(owner->HP, 500) << "not before the stream is home";
  RunTo(hitAt, back + 0.02f);
  EXPECT_FLOAT_EQ(owner->HP, 500 + kDrainHit * 0.5f);
  EXPECT_NEAR(skill->DrainBottomParticleSystem->GetTransform()->Position().x, 0, 1);
  EXPECT_TRUE(skill->bloodLines->ActiveSelf());
  // The blood lines stay for a short while after the heal and are gone by 0.35 s after it.
  RunTo(hitAt, back + 0.35f);
  EXPECT_FALSE(skill->bloodLines->ActiveSelf());

  // The sphere and the stream fly in the world: a rebuilt skill set takes
  // them along.
  Engine::Handle<Engine::GameObject> flown = sphere->GetGameObject();
  Engine::Handle<Engine::GameObject> stream = skill->DrainBottomParticleSystem->GetGameObject();
  // The sphere was detached from the skill, so destroying the skill's object does not remove it
  // through the hierarchy; the skill has to take both flying parts with it.
  Engine::Object::Destroy(skill->GetGameObject());
  host.Step();
  EXPECT_FALSE(flown.Get());
  EXPECT_FALSE(stream.Get());
}

TEST_F(ReaperSkills, WithTheOpponentOnTheOwnersXFlightAndReturnAreInstant) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(0, true);
  owner->HP = 500;
  auto* skill = Give<SkillController_LifeDrain>(owner, EnumSkillType::LifeDrain);
  // Out of the sphere's way: only the timing is at stake here.
  target->GetTransform()->SetPosition({0, 2000, 0});
  Play(skill, owner, target);
  // With equal x the distance is 0, so the flight time is 0 / 1500 = 0 and one frame has to be
  // enough to finish it.
  host.Step();
  EXPECT_FALSE(skill->drainWeapon->IsForcedActiveToDealDamage) << "the flight is over on the first frame";
  // A hit right above the owner: the stream is home on the next frame.
  skill->drainWeapon->GetTransform()->SetPosition({0, -120, 0});
  // Calls the drain directly in place of a hit, since the target stands 2000 up. The sphere is at
  // the owner's x, so the return also takes no time and the 21 points arrive on the next frame.
  skill->drain(kDrainHit);
  host.Step();
  EXPECT_FLOAT_EQ(owner->HP, 500 + kDrainHit * 0.5f);
}

TEST_F(ReaperSkills, AnOpponentOutOfReachIsMissedAndTheSphereStopsAtTheBound) {
  struct Case {
    float targetX;
    float bound;
  };
  // The reach is 500 to either side, so a target at 900 or -900 leaves the sphere at 500 or -500.
  for (const Case& c : {Case{900, 500}, Case{-900, -500}}) {
    SCOPED_TRACE(c.targetX);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* target = Armed(c.targetX, true);
    auto* skill = Give<SkillController_LifeDrain>(owner, EnumSkillType::LifeDrain);
    WeaponController* sphere = skill->drainWeapon.Get();
    const float start = Now();
    Play(skill, owner, target);
    // The flight lasts as long as the full distance asks, 900 / 1500 = 0.6 s, although the sphere
    // stops at the bound; 0.05 s more makes sure that it is over.
    RunTo(start, 0.6f + 0.05f);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_FALSE(sphere->IsForcedActiveToDealDamage);
    EXPECT_TRUE(sphere->GetGameObject()->ActiveSelf()) << "it stays where the flight ended";
    EXPECT_NEAR(sphere->GetTransform()->Position().x, c.bound, 0.5f);
    // A missed sphere stays visible after its flight, and stopping the skill is what hides it
    // here.
    skill->StopSkill();
    EXPECT_FALSE(sphere->GetGameObject()->ActiveSelf());
    Clear({owner, target});
  }
}

TEST_F(ReaperSkills, OneHitDrainsOnceAndHealsOnlyTheComputedShareWhateverTheOpponentTook) {
  CharacterBase* owner = Armed(0, false);
  CharacterBase* target = Armed(300, true);
  owner->HP = 500;
  // The opponent takes far less than the sphere's damage.
  target->IS_FORCED_DAMAGE_REDUCTION = true;
  target->FORCED_DAMAGE_REDUCTION = 0.9f;
  auto* skill = Give<SkillController_LifeDrain>(owner, EnumSkillType::LifeDrain);
  const float start = Now();
  Play(skill, owner, target);
  // A second blow of the same hit must not drain again.
  RunTo(start, 0.25f);
  ASSERT_GT(Lost(target), 0);
  EXPECT_LT(Lost(target), kDrainHit);
  skill->drain(kDrainHit);
  RunTo(start, 1);
  // The heal comes from the computed 42, not from the reduced loss: 500 + 21 = 521. A second drain
  // would have brought it to 542.
  EXPECT_FLOAT_EQ(owner->HP, 500 + kDrainHit * 0.5f);
}

TEST_F(ReaperSkills, OnlyAShieldWithAReadyPowerFieldWeighsTheDefensiveAnswerToADrain) {
  struct Case {
    EnumSkillType skill;
    EnumClass cls;
    float fieldTimer;
    std::vector<float> rolls;
    StateID expected;
  };
  // A roll of 0.5 meets a chance of 0.5 and 0.6 does not. The shield with a ready field spends the
  // roll on defence; with 2 s left on the field the same roll goes to the jump. A paladin facing a
  // drain goes straight to the jump roll even with the field ready, and stays idle at 0.6, but it
  // does weigh defence against a spike.
  const Case cases[] = {
      {EnumSkillType::LifeDrain, EnumClass::WeaponShield, 0, {0.5f}, StateID::UseDefensiveSkill},
      {EnumSkillType::LifeDrain, EnumClass::WeaponShield, 2, {0.5f}, StateID::ChaseJump},
      {EnumSkillType::LifeDrain, EnumClass::Paladin, 0, {0.5f}, StateID::ChaseJump},
      {EnumSkillType::LifeDrain, EnumClass::Paladin, 0, {0.6f}, StateID::Idle},
      {EnumSkillType::BoneSpike, EnumClass::Paladin, 0, {0.5f}, StateID::UseDefensiveSkill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.skill) << " against " << EnumName(c.cls) << " field "
                                    << c.fieldTimer);
    CharacterBase* owner = Armed(0, false);
    CharacterBase* npc = Armed(300, true);
    npc->Skeleton->Type = c.cls;
    npc->IsAI = true;
    npc->MakeFSM();
    npc->AIValues = std::make_shared<AIProbabilities>();
    // Zero here and 0.5 on the charge chance, so that a defensive answer comes from the charge
    // chance and not from the ordinary one.
    npc->AIValues->ChanceToUseDefensiveSkill = 0;
    npc->AIValues->ChanceToUseDefensiveSkillOnCharge = 0.5f;
    npc->AIValues->ChanceToJumpWhileCharge = 0.5f;
    SkillTestKit::GiveSkill(*npc->Skeleton, EnumSkillType::PowerField, 0)->Skill_CD_Timer = c.fieldTimer;
    SkillController* skill = c.skill == EnumSkillType::BoneSpike
                                 ? static_cast<SkillController*>(Give<SkillController_BoneSpike>(owner, c.skill))
                                 : Give<SkillController_LifeDrain>(owner, c.skill);
    // The drain rolls its damage at the throw, before the answer; a spike
    // rolls its own only when it rises.
    if (c.skill == EnumSkillType::LifeDrain) rolls->PushValue(0.99f);
    for (float r : c.rolls) rolls->PushValue(r);
    Play(skill, owner, npc);
    EXPECT_EQ(npc->FSMController->CurrentState()->ID(), c.expected);
    // An empty queue proves that the answer took exactly the rolls listed; an extra decision that
    // needed no roll to fail would leave one behind.
    EXPECT_EQ(rolls->PendingValues(), 0u);
    Clear({owner, npc});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
