// Super Shot: the wind-up, the firing frames and the wind-down.
#include "combat/skills/SkillController_SuperShot.h"

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillArcherCooldown.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/Time.h"

namespace Quenthal {

void SkillController_SuperShot::BaseSetup() { RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_SuperShot; }

void SkillController_SuperShot::SetAtLevel(int32_t level) {
  IsMaxLevel = level > 2;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_Time = data->Float("Time");
  Skill_IncreasedAttackSpeed = data->Float("IncreasedAttackSpeed");
  Skill_CD_Timer = 0;
  Skill_Timer = 0;
  Skill_CD = SkillArcherCooldown::AtLevel(*data, level);
}

void SkillController_SuperShot::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

void SkillController_SuperShot::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                          const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                          int32_t skillID, bool, bool, Callback, bool forced) {
  if (!IsSkillReady() && !forced) return;
  if (UseVO && parent) parent->UsedSkill(skillID);
  if (SkeletonController* rig = parent ? parent->Skeleton.Get() : nullptr) rig->StopArrowShot();
  BasePlaySkill(parent, opponent, opponents);
  if (!skillAudioClip.empty())
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(skillAudioClip);

  CharacterBase* owner = Owner.Get();
  SkeletonController* rig = OwnerRig();
  if (!owner || !rig) return;
  owner->isControlsAvailable = false;
  owner->IsImmuneToHurtAnimations = true;
  owner->SkillIncreasedAttackSpeed = Skill_IncreasedAttackSpeed;
  Skill_Timer = Skill_Time;
  rig->SetAnimation(EnumSkeletonAnimation::Skill_SuperShot, true, false, false, 0, 1, true, Engine::PlayMode::StopAll,
                    true, ClipSpeed, 0.5f);
  rig->IsWhileSuperShoot = true;

  Engine::Handle<SkillController_SuperShot> self = this;
  const uint32_t use = BeginUse();
  VARNUtils::WaitForSecondsGlobal(this, WindUp, [self, use] {
    SkillController_SuperShot* skill = self.Get();
    // Stopped during the wind-up (the owner's death stops it too).
    if (!skill || !skill->IsCurrentUse(use)) return;
    SkeletonController* r = skill->OwnerRig();
    if (!r) return;
    r->EveryShotApplyStun = skill->IsMaxLevel;
    skill->IsWhileSuperShot = true;
  });
}

void SkillController_SuperShot::Update() {
  BaseUpdate();
  if (!IsWhileSuperShot) return;
  if (SkeletonController* rig = OwnerRig())
    rig->Attack(false, EnumAttackType::AttackChain1, false, false, true, true);
  Skill_Timer -= Engine::Time::DeltaTime();
  if (Skill_Timer <= 0) StopSkill();
}

void SkillController_SuperShot::StopSkill() {
  EndUse();
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->SkillIncreasedAttackSpeed = 0;
  if (SkeletonController* rig = OwnerRig()) rig->EveryShotApplyStun = false;
  IsWhileSuperShot = false;

  // Hosted on the fighter: the wind-down still gives the controls back when
  // the skill set is rebuilt in between.
  Engine::Handle<CharacterBase> fighter = owner;
  VARNUtils::WaitForSecondsGlobal(owner, WindDown, [fighter] {
    CharacterBase* f = fighter.Get();
    if (!f) return;
    SkeletonController* rig = f->Skeleton.Get();
    // The rig's own stop clears the immunity first so that no idle is forced.
    if (f->IsImmuneToHurtAnimations && rig) rig->Idle();
    f->IsImmuneToHurtAnimations = false;
    f->isControlsAvailable = true;
    if (rig) rig->IsWhileSuperShoot = false;
  });
}

void SkillController_SuperShot::OnDestroy() {
  // A skill set rebuilt mid-use still winds the turret down: the fighter
  // gets its controls back and can be hurt again.
  const SkeletonController* rig = OwnerRig();
  if (rig && rig->IsWhileSuperShoot) StopSkill();
  SkillController::OnDestroy();
}

}  // namespace Quenthal
