// Jump Back: the take-off puff, the leap and its volley.
#include "combat/skills/SkillController_JumpBack.h"

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillArcherCooldown.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "config/PM_RemoteParameters.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void SkillController_JumpBack::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_JumpBack;
  // Without this child the handle stays empty and the leap simply has no puff.
  if (Engine::Transform* child = GetTransform()->Find(SkillTemplates::EffectSpriteName("0")))
    SpriteAnimator_Skill = child->GetGameObject()->GetComponent<Engine::SpriteAnimator>();
}

void SkillController_JumpBack::PostSetup(CharacterBase* parent) {
  if (parent) {
    // Must be known before a volley: isMythic decides both the extra arrows and the kind of shot.
    // A null parent leaves both fields as they were.
    isMythic = parent->isMythic;
    additionalArrows =
        isMythic ? PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicArrowsKey, MythicArrowsDefault) : 0;
  }
  SkillController::PostSetup(parent);
}

void SkillController_JumpBack::SetAtLevel(int32_t level) {
  // Stored before the file is loaded, so the number of arrows follows the level even when the
  // cooldown data is missing.
  currentLevel = level;
  IsMaxLevel = level > 2;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  // A change of level also ends a cooldown that is still running.
  Skill_CD_Timer = 0;
  Skill_CD = SkillArcherCooldown::AtLevel(*data, level);
}

void SkillController_JumpBack::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

// One arrow per level from 1 to 3, plus the extra ones. With 1 extra, level 2 shoots 3 arrows and
// level 5 is held at 4; with none, level 0 still shoots 1.
int32_t SkillController_JumpBack::ArrowCount() const {
  return std::clamp(currentLevel + additionalArrows, 1, additionalArrows + 3);
}

void SkillController_JumpBack::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                         const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                         bool flipX, bool world, Callback, bool forced) {
  if (!IsSkillReady() && !forced) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  const SkeletonController* rig = OwnerRig();
  // Must come before jumpBack, which sets IsWhileJump itself. A fighter already in the air gets no
  // puff.
  if (rig && !rig->IsWhileJump) playSkillJumpAnimation(flipX, world);
  jumpBack();
  if (CharacterBase* owner = Owner.Get()) owner->UpdateClamp = true;
}

void SkillController_JumpBack::playSkillJumpAnimation(bool flipX, bool world) {
  Engine::SpriteAnimator* sprite = SpriteAnimator_Skill.Get();
  const CharacterBase* owner = Owner.Get();
  if (!sprite || !owner) return;
  Engine::GameObject* object = sprite->GetGameObject();
  object->SetActive(true);
  Engine::Transform* t = object->GetTransform();
  // In the world the puff stays at the take-off point; under the skill it would be carried along
  // by the leap.
  t->SetParent(world ? nullptr : GetTransform(), true);
  const float x = GetTransform()->Position().x + (flipX ? TakeOffOffsetX : -TakeOffOffsetX);
  t->SetPosition({x, owner->GetTransform()->Position().y - TakeOffOffsetY, t->Position().z});
  t->SetEulerZ(0);
  if (Engine::Sprite* picture = object->GetComponent<Engine::Sprite>()) picture->SetFlipX(!flipX);
  sprite->Play();
}

void SkillController_JumpBack::jumpBack() {
  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  // Without an owner or a rig there is neither a leap nor a volley.
  if (!owner || !rig) return;
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);
  rig->SetAnimation(EnumSkeletonAnimation::Skill_JumpBack, true, false, false, 0, 1, true, Engine::PlayMode::StopAll,
                    false, 1, 0.5f);
  rig->IsWhileJump = true;
  rig->IsWhileJumpBack = true;
  owner->isControlsAvailable = false;
  if (Engine::Rigidbody* body = owner->Body()) {
    // The old motion is wiped first, so a leap out of a run goes as far as one from standing.
    body->SetVelocity(Engine::Vector2{0, 0});
    body->Sleep();
    // One constant serves both sides: facing right only mirrors x, so the fighter leaps away from
    // where it faces at the same height.
    const Engine::Vector3 force = rig->IsFlipped
                                      ? LeapForceFacingLeft
                                      : Engine::Vector3{-LeapForceFacingLeft.x, LeapForceFacingLeft.y, 0};
    body->AddForce(force);
  }

  Engine::Handle<SkillController_JumpBack> self = this;
  // Arrow i leaves after i intervals, the first without delay. Each shot is a timer of its own and
  // checks that the skill still exists.
  for (int32_t i = 0; i < ArrowCount(); ++i)
    VARNUtils::WaitForSecondsGlobal(this, static_cast<float>(i) * ArrowInterval, [self] {
      if (SkillController_JumpBack* skill = self.Get()) skill->shootArrow();
    });
}

void SkillController_JumpBack::shootArrow() {
  SkeletonController* rig = OwnerRig();
  WeaponController* bow = rig ? rig->MainWeapon.Get() : nullptr;
  // The bow is looked up at each shot, so an arrow whose bow is gone by then is skipped.
  if (!bow) return;
  // The arrow is prepared and shot in the same call, so no nocked arrow waits between two shots of
  // the volley.
  bow->PrepareArrow(0, false, false, false, isMythic, true);
  // A mythic archer's arrows freeze instead of knocking down.
  bow->ShotArrow(!isMythic, true);
}

// Gives back what jumpBack took: the controls and the jump-back flag. IsWhileJump isn't cleared
// here, and the timers of arrows still to come aren't cancelled.
void SkillController_JumpBack::StopSkill() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  if (SkeletonController* rig = OwnerRig()) rig->IsWhileJumpBack = false;
  owner->isControlsAvailable = true;
}

}  // namespace Quenthal
