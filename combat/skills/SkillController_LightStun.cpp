// LightStun: its level, the build-up of flashes, the stun and the stop.
#include "combat/skills/SkillController_LightStun.h"

#include <optional>

#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"

namespace Quenthal {
namespace {

// Runs the whole skill as one routine: StartSkill takes the owner's controls, flashes, stuns and
// hands the controls back. The rig's clip is checked between flashes and once before the stun, and
// a changed clip leads to StopSkill. Both endings restore the controls, clear holdsControls_ and
// set the cool-down to its full length; OnDestroy reads that flag to cover a skill destroyed
// midway.
void Flash(float peak, float seconds) {
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance())
    camera->PlayFlashEffect_PingPong(seconds, 0, peak);
}

}  // namespace

void SkillController_LightStun::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_LightStun;
}

void SkillController_LightStun::SetAtLevel(int32_t level) {
  if (const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile))
    data->ApplyTimedSkillLevel(*this, Skill_Time, level);
}

void SkillController_LightStun::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // Grows with the level: an increase of 0.1 at level 3 adds 0.3 seconds.
  Skill_Time += SkillDataFile::Float(increase, "Time_Increase_Value") * static_cast<float>(level);
}

void SkillController_LightStun::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                          const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                          int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  // One build-up at a time: a forced use starts over.
  StopRoutine(startSkill_);
  startSkill_ = StartRoutine(StartSkill());
}

// The controls are held for 3 × 0.444 + 0.42, about 1.75 seconds in all, if nothing stops the
// skill.
Engine::Routine SkillController_LightStun::StartSkill() {
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = false;
  holdsControls_ = true;
  PlaySkillClip();
  for (size_t step = 0; step < std::size(BuildUpPeaks); ++step) {
    // A stop here still lets this step's flash play; the routine ends at
    // its wait.
    if (step > 0) IsAnimationStopped();
    Flash(BuildUpPeaks[step], FlashTime);
    co_await Engine::WaitForSecondsRealtime{StepTime};
  }
  IsAnimationStopped();
  if (EffectsFactory* factory = EffectsFactory::Instance())
    if (CharacterBase* target = Opponent.Get()) {
      const EffectData data{Skill_Time};
      factory->CreateEffect(EnumEffect::Stun, Owner.Get(), target, &data, false);
    }
  if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance()) camera->PlayFlashEffect(StunFlashTime, 1, 0);
  co_await Engine::WaitForSecondsRealtime{EndTime};
  if (SkeletonController* rig = OwnerRig()) rig->Idle(true);
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
  holdsControls_ = false;
  Skill_CD_Timer = Skill_CD;
}

void SkillController_LightStun::IsAnimationStopped() {
  const SkeletonController* rig = OwnerRig();
  // A missing rig counts as a stopped clip too.
  if (!rig || rig->CurrentAnimation != EnumSkeletonAnimation::Skill_LightStun) StopSkill();
}

void SkillController_LightStun::OnDestroy() {
  // Checked so that destroying an idle skill doesn't hand back controls that something else has
  // taken.
  if (holdsControls_)
    if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
  SkillController::OnDestroy();
}

// Repeats the routine's closing steps, since a stopped routine does not get to them.
void SkillController_LightStun::StopSkill() {
  StopRoutine(startSkill_);
  if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
  holdsControls_ = false;
  Skill_CD_Timer = Skill_CD;
}

}  // namespace Quenthal
