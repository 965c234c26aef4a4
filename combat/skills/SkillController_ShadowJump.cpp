// Shadow Jump and Shadow Teleport: the vanishing, the reappearance behind
// the target at the smoke's "half" event, the landing and the teleport's
// damage bonus.
#include "combat/skills/SkillController_ShadowJump.h"

#include <optional>

#include "balance/utils/VARNUtils.h"
#include "combat/ai/FSMIds.h"
#include "combat/ai/FSMSystem.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {
namespace {

}  // namespace

// ---- Shadow Jump ----

void SkillController_ShadowJump::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ShadowJump;
  SpriteAnimator_Skill1 = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("1"));
  SpriteAnimator_Skill2 = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("2"));
}

void SkillController_ShadowJump::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  Skill_CD = data->Float("CD");
  Skill_CD_Timer = 0;
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

void SkillController_ShadowJump::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

void SkillController_ShadowJump::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool, bool world, Callback, bool forced) {
  if (!forced && (!IsSkillReady() || (opponent && opponent->IsWhileBombarding))) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  if (SkeletonController* rig = OwnerRig()) rig->IsWhileShadowJump = true;
  isWorld = world;
  shadowJump_Start();
}

void SkillController_ShadowJump::shadowJump_Start() {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner || !rig) return;
  // The fight's query answers the asker itself when the other side is empty.
  CharacterBase* nearest = GetNearestOpponentAny();
  opponentTarget = nearest == owner ? nullptr : nearest;
  if (!opponentTarget) {
    // Nowhere to go: the jump lands where it began.
    shadowJump_Finish();
    return;
  }
  PlayOneShot(skillAudioClip);
  playSkillShadowJumpAnimation(SpriteAnimator_Skill1.Get(), isWorld);
  rig->SetAnimation(RelatedSkeletonAnimation, true, false, false, 0, 1, true, Engine::PlayMode::StopAll, false, 1,
                    0.5f);
  SetVanished(true);
  if (Engine::SpriteAnimator* smoke = SpriteAnimator_Skill1.Get()) {
    // One handler per smoke, whatever the number of jumps.
    const auto handler = Engine::Event<Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&, int>::Handler::Bind(
        this, &SkillController_ShadowJump::onSmokeFrame);
    smoke->AnimationEventTriggered -= handler;
    smoke->AnimationEventTriggered += handler;
  }
  ApplyEffect();
}

void SkillController_ShadowJump::onSmokeFrame(Engine::SpriteAnimator*, const Engine::SpriteAnimationClip& clip,
                                              int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= clip.frames.size()) return;
  if (clip.frames[static_cast<size_t>(frame)].eventName != ReappearEvent || !isWhileVanished_) return;
  shadowJump_Middle();
}

void SkillController_ShadowJump::ApplyEffect() {
  CharacterBase* target = opponentTarget.Get();
  if (!target || !target->IsAlive()) return;
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    const EffectData data{StunTime};
    factory->CreateEffect(EnumEffect::Stun, Owner.Get(), target, &data, false);
  }
}

void SkillController_ShadowJump::playSkillShadowJumpAnimation(Engine::SpriteAnimator* sprite, bool world) {
  const CharacterBase* owner = Owner.Get();
  if (!sprite || !owner) return;
  Engine::GameObject* object = sprite->GetGameObject();
  object->SetActive(true);
  Engine::Transform* t = object->GetTransform();
  t->SetParent(world ? nullptr : GetTransform(), true);
  t->SetPosition({GetTransform()->Position().x, owner->Y() - SmokeOffsetY, t->Position().z});
  t->SetEulerZ(0);
  sprite->Play();
}

void SkillController_ShadowJump::shadowJump_Middle() {
  CharacterBase* owner = Owner.Get();
  CharacterBase* target = opponentTarget.Get();
  if (!owner) return;
  if (!target) {
    // The target went during the vanishing: land where the owner is.
    shadowJump_Finish();
    return;
  }
  // The fighters' own places, not their rigs'.
  const SkeletonController* targetRig = target->Skeleton.Get();
  const Engine::Vector3 there = target->GetTransform()->Position();
  Engine::Transform* t = owner->GetTransform();
  float x = targetRig && targetRig->IsFlipped ? there.x + BehindDistance : there.x - BehindDistance;
  float y = there.y;
  if (const std::optional<float> bossX = WorldBossX(*target)) {
    x = *bossX;
    y = t->Position().y;
  }
  t->SetPosition({x, y, t->Position().z});
  owner->ClampPosition();

  // Every machine-driven target, also a hero whose machine waits for auto
  // battle: ReactToOpponentSkill answers only computer-controlled fighters.
  if (target->IsAI && target->FSMController) {
    target->FSMController->PerformTransition(Transition::GotHit);
    target->FSMController->PerformTransition(Transition::DecisionIdle);
  }
  if (SkeletonController* rig = OwnerRig(); rig && targetRig) {
    rig->IsWhileJump = targetRig->IsWhileJump;
    rig->IsWhileRoll = targetRig->IsWhileRoll;
  }
  shadowJump_Finish();
}

void SkillController_ShadowJump::shadowJump_Finish() {
  if (SkillType == EnumSkillType::ShadowJump) PlayOneShot(skillAudioClip);
  playSkillShadowJumpAnimation(SpriteAnimator_Skill2.Get(), isWorld);
  SetVanished(false);
  landingRig_ = OwnerRig();
  VARNUtils::WaitForSecondsGlobal(this, LandDelay, [this] { land(); });
}

void SkillController_ShadowJump::land() {
  SkeletonController* rig = landingRig_.Get();
  landingRig_ = nullptr;
  if (!rig) return;
  rig->IsWhileShadowJump = false;
  rig->Land();
}

void SkillController_ShadowJump::SetVanished(bool vanished) {
  isWhileVanished_ = vanished;
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  if (Engine::Rigidbody* body = owner->Body()) {
    body->SetUseGravity(!vanished);
    if (vanished) body->SetVelocity(Engine::Vector2{0, 0});
  }
  owner->isControlsAvailable = !vanished;
  if (SkeletonController* rig = OwnerRig()) rig->isVulnerable = !vanished;
}

void SkillController_ShadowJump::OnDestroy() {
  // A skill set rebuilt during a jump must not leave the fighter floating,
  // untouchable and without controls.
  if (isWhileVanished_) {
    SetVanished(false);
    if (SkeletonController* rig = OwnerRig()) rig->IsWhileShadowJump = false;
  }
  // The landing's wait goes with this skill: land now, or the rig stays in
  // the jump and refuses every shadow skill from then on. A rig going with
  // its fighter needs no landing.
  if (const SkeletonController* rig = landingRig_.Get(); rig && !rig->IsBeingDestroyed()) {
    land();
  }
  // Shown smoke hangs in the world, not under this object: it goes with it.
  for (const auto& sprite : {SpriteAnimator_Skill1, SpriteAnimator_Skill2})
    if (Engine::SpriteAnimator* s = sprite.Get())
      if (!s->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(s->GetGameObject());
  SkillController::OnDestroy();
}

// ---- Shadow Teleport ----

void SkillController_ShadowTeleport::BaseSetup() {
  SkillController_ShadowJump::BaseSetup();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_ShadowTeleport;
}

void SkillController_ShadowTeleport::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  Skill_Timer = 0;
  Skill_CD = data->Float("CD");
  Skill_Time = data->Float("Time");
  Skill_StunTime = data->Float("StunTime");
  // Written as a share already.
  IncreasedDamage = data->Float("IncreasedDamage");
  Skill_CD_Timer = 0;
  if (level - 1 > 0) {
    PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
  } else if (level == SkillDataFile::UnlearnedLevel) {
    SkillDataFile::ApplyUnlearnedPenalty(Skill_CD, IncreasedDamage);
  }
}

void SkillController_ShadowTeleport::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
  // One increment from level 2 on, whatever the level.
  IncreasedDamage += SkillDataFile::DamageIncrease(increase, 1);
}

void SkillController_ShadowTeleport::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                               const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                               int32_t skillID, bool, bool world, Callback, bool forced) {
  if (!forced && (!IsSkillReady() || (opponent && opponent->IsWhileBombarding))) return;
  SkillController_ShadowJump::PlaySkill(parent, opponent, opponents, skillID, false, world, {}, forced);
  Skill_Timer = Skill_Time;
  if (!parent) return;
  // A use while the bonus runs renews its time: adding it twice would leave
  // one share on the fighter for good, as the stop takes off only one.
  if (!isWhileIncreasedDamage) parent->IncreasedDamage_External += IncreasedDamage;
  isWhileIncreasedDamage = true;
  parent->ExternalDamageModificatorChanged(parent->IncreasedDamage_External);
}

void SkillController_ShadowTeleport::Update() {
  BaseUpdate();
  if (!isWhileIncreasedDamage) return;
  Skill_Timer -= Engine::Time::DeltaTime();
  if (Skill_Timer <= 0) StopSkill();
}

void SkillController_ShadowTeleport::StopSkill() {
  CharacterBase* owner = Owner.Get();
  isWhileIncreasedDamage = false;
  if (!owner) return;
  // Every skill is stopped at a death, also one whose bonus is over: the
  // floor keeps the sum from going below nothing.
  owner->IncreasedDamage_External -= IncreasedDamage;
  if (owner->IncreasedDamage_External <= 0) owner->IncreasedDamage_External = 0;
  owner->ExternalDamageModificatorChanged(owner->IncreasedDamage_External);
}

void SkillController_ShadowTeleport::OnDestroy() {
  // A skill set rebuilt during the bonus takes the bonus off with it; a
  // fighter going as a whole needs no refresh of its damage.
  const CharacterBase* owner = Owner.Get();
  if (isWhileIncreasedDamage && owner && !owner->IsBeingDestroyed()) StopSkill();
  SkillController_ShadowJump::OnDestroy();
}

void SkillController_ShadowTeleport::ApplyEffect() {
  CharacterBase* target = opponentTarget.Get();
  const SkeletonController* rig = target ? target->Skeleton.Get() : nullptr;
  if (!target || target->GoIntoScreen || !rig || !rig->isVulnerable) return;
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    const EffectData data{Skill_StunTime};
    factory->CreateEffect(EnumEffect::Stun, Owner.Get(), target, &data, false);
  }
}

}  // namespace Quenthal
