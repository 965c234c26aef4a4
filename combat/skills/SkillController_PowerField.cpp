// Power Field: its levels, the raise with its protection, sounds and clip,
// its target and its fall.
#include "combat/skills/SkillController_PowerField.h"

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "config/PM_RemoteParameters.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void SkillController_PowerField::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_PowerField;
  // A template without the field sprite leaves SpriteTransform empty. The methods below check for
  // that, so the protection works without the visual.
  if (Engine::SpriteAnimator* field = FindEffectSprite(FieldSprite)) SpriteTransform = field->GetTransform();
  SpriteAnimator_Shot = FindEffectSprite(ShotSprite);
}

void SkillController_PowerField::PostSetup(CharacterBase* parent) {
  // Only the additional field of a mythic fighter takes the remote level. Its default of 3 is
  // above 2, so that field also shoots.
  if (parent && parent->isMythic && isAdditionalSkill)
    SetAtLevel(PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(MythicLevelKey, MythicLevelDefault));
  else
    SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

// ---- levels ----

void SkillController_PowerField::SetAtLevel(int32_t level) {
  IsMaxLevel = level > 2;
  // Reset before the file is read, so the timer is cleared even when loading fails and the other
  // values stay.
  Skill_Timer = 0;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_Time = data->Float("Time");
  Skill_CD = data->Float("CD");
  Skills_Delay = data->Float("MAX_LEVEL_Delay");
  Skill_Distance = data->Float("MAX_LEVEL_Distance");
  // The file holds percent, the field a share: 150 becomes 1.5.
  Skill_DamagePercent = data->Float("MAX_LEVEL_DamagePercent") / 100;
  // Level 3 adds two steps to the base values, while levels 0 and 1 take them as they are. Level
  // -1 pays with a longer cooldown: 20 s becomes 30 s.
  if (level - 1 > 0) {
    PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
  } else if (level == -1) {
    // A default skill the fighter put no points in.
    Skill_CD *= 1.5f;
  }
}

// Here level is the number of steps to add, not the skill's level. A base of 10 s with 1.5 s a
// step and 2 steps gives 13 s. The floor matters when the increase is negative.
void SkillController_PowerField::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_Time =
      std::max(Skill_Time + SkillDataFile::Float(increase, "Time_Increase_Value") * static_cast<float>(level), MinimumTime);
}

// ---- the raise ----

void SkillController_PowerField::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool flipX, bool world, Callback onFinished, bool forced) {
  (void)flipX, (void)world;
  // A forced raise goes through even while the skill is not ready.
  if (!IsSkillReady() && !forced) return;
  Engine::Transform* visual = SpriteTransform.Get();
  if (visual) visual->GetGameObject()->SetActive(true);
  if (skillID != -1 && UseVO && parent) parent->UsedSkill(skillID);
  BasePlaySkill(parent, opponent, opponents);
  // The callback is moved away here and must not be used further down.
  RaiseTimers(opponent, std::move(onFinished));
  isWhilePowerField = true;
  ScaleIn(visual);
  if (visual)
    if (auto* animator = visual->GetGameObject()->GetComponent<Engine::SpriteAnimator>(); animator && !animator->IsPlaying())
      animator->Play();

  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  // In mid-jump the clip is left out, but the field, its protection and its sounds still start.
  if (rig && !rig->IsWhileJump) PlayFieldClip();
  if (rig) rig->IsProtectedByShield = true;
  PlayOneShot(skillAudioClip);
  // The hum is started for the owner's side, and EndField stops it by that same side flag. The two
  // must stay in step, or the hum goes on.
  if (!additional_skillAudioClip.empty() && owner)
    if (VARNAudioManager* audio = VARNAudioManager::Instance())
      audio->PlayStopableSFX(additional_skillAudioClip, !owner->IsEnemy, true);

  if (!owner) return;
  owner->isControlsAvailable = false;
  // Hosted on the fighter, not on this skill: a skill set rebuilt meanwhile
  // still gives the controls back.
  Engine::Handle<CharacterBase> fighter = owner;
  // The fighter may be gone before the 0.2 s are over, hence the handle and the check in the
  // callback.
  VARNUtils::WaitForSecondsGlobal(owner, ControlsBackDelay, [fighter] {
    if (CharacterBase* f = fighter.Get()) f->isControlsAvailable = true;
  });
}

CharacterBase* SkillController_PowerField::ShotTarget() {
  CharacterBase* target = Opponent.Get();
  // A target without a rig can't be shielded and is returned as it is; without an opponent the
  // result is null.
  const SkeletonController* targetRig = target ? target->Skeleton.Get() : nullptr;
  // An opponent inside its own field is out of reach of the shots.
  if (targetRig && targetRig->IsProtectedByShield) return nullptr;
  return target;
}

// ---- the fall ----

void SkillController_PowerField::EndField() {
  // The protection ends at once, not when the visual has finished shrinking.
  if (SkeletonController* rig = OwnerRig()) rig->IsProtectedByShield = false;
  if (CharacterBase* owner = Owner.Get())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(!owner->IsEnemy);
  isWhilePowerField = false;
}

void SkillController_PowerField::StopSkill() {
  EndField();
  Engine::Transform* visual = SpriteTransform.Get();
  if (!visual) return;
  // A tween still running on the visual, such as one from the raise, would fight the shrinking
  // over the same scale.
  Engine::Tweens::Kill(visual);
  // The tween can outlast this skill, so its callback goes through a handle.
  Engine::Handle<SkillController_PowerField> self = this;
  Engine::Tweens::Scale(visual, 0, ScaleTime).SetEase(Engine::Ease::InOutBounce).OnComplete([self] {
    if (SkillController_PowerField* skill = self.Get()) skill->StopProtected();
  });
}

void SkillController_PowerField::StopProtected() {
  // A field raised again meanwhile keeps its protection.
  if (isWhilePowerField) return;
  if (SkeletonController* rig = OwnerRig()) rig->IsProtectedByShield = false;
}

void SkillController_PowerField::OnDestroy() {
  // A skill set rebuilt while the field is up must not leave its owner
  // shielded for good nor its hum playing.
  if (isWhilePowerField) EndField();
  SkillController_Field::OnDestroy();
}

// Only the visual goes, at once and without a tween. The protection, the hum and isWhilePowerField
// stay as they are; PlaySkill switches the object on again.
void SkillController_PowerField::HideSkill() {
  Engine::Transform* visual = SpriteTransform.Get();
  if (!visual) return;
  visual->SetLocalScale({0, 0, 0});
  visual->GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
