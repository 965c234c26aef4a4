// Stabs: its levels, the start, the blow asked every frame, the stab
// sounds and the end with its late release of the hurt-clip immunity.
#include "combat/skills/SkillController_Stabs.h"


#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

void SkillController_Stabs::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Stabs;
  indicatorParticle = GetGameObject()->GetComponentInChildren<Engine::ParticleSystem>(true);
}

void SkillController_Stabs::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

// Every value is read from the file again before the upgrades are applied, so setting a level
// twice does not stack them. If the file cannot be loaded, the earlier values and timers stay.
void SkillController_Stabs::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  if (!data) return;
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_Time = data->Float("Time");
  Skill_IncreasedAttackSpeed = data->Float("IncreasedAttackSpeed");
  Skill_CD = data->Float("CD");
  Skill_CD_Timer = 0;
  Skill_Timer = 0;
  // The file holds level 1, so only the levels above it count as upgrades: level 3 passes 2.
  // Levels 0 and 1 keep the plain cooldown.
  if (level - 1 > 0) {
    PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
  } else if (level == -1) {
    // A default skill the fighter put no points in: twice the wait.
    Skill_CD = 2 * data->Float("CD");
  }
}

void SkillController_Stabs::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

void SkillController_Stabs::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                      const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                      bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  stabs();
  if (Engine::ParticleSystem* indicator = indicatorParticle.Get()) indicator->Play();
  // Only skillFinished gives the jump back, so an end that calls StopSkill alone leaves it off.
  owner->IsJumpAvailable = false;
}

// Sets up the state that Update runs on. Skill_Timer is set rather than added to, so calling this
// during a flurry restarts its full length.
void SkillController_Stabs::stabs() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  playStabSound(StabSounds);
  owner->IsImmuneToHurtAnimations = true;
  owner->SkillIncreasedAttackSpeed = Skill_IncreasedAttackSpeed;
  IsWhileStabs = true;
  Skill_Timer = Skill_Time;
  if (SkeletonController* rig = OwnerRig()) rig->isWhileSkill = true;
}

void SkillController_Stabs::playStabSound(int32_t left) {
  if (left <= 0) return;
  PlayOneShot(skillAudioClip);
  if (left == 1) return;
  Engine::Handle<SkillController_Stabs> self = this;
  VARNUtils::WaitForSecondsGlobal(this, StabSoundGap, [self, left] {
    if (SkillController_Stabs* skill = self.Get()) skill->playStabSound(left - 1);
  });
}

void SkillController_Stabs::Update() {
  BaseUpdate();
  if (!IsWhileStabs) return;
  // The blow is asked for before the timer is lowered, so even a frame longer than the time left
  // still asks once.
  if (SkeletonController* rig = OwnerRig()) rig->Attack(false, EnumAttackType::None, false, false, true, true);
  Skill_Timer -= Engine::Time::DeltaTime();
  if (Skill_Timer <= 0) skillFinished();
}

void SkillController_Stabs::skillFinished() {
  StopSkill();
  if (CharacterBase* owner = Owner.Get()) owner->IsJumpAvailable = true;
}

void SkillController_Stabs::StopSkill() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->SkillIncreasedAttackSpeed = 0;
  SkeletonController* rig = OwnerRig();
  if (rig) {
    rig->EveryShotApplyStun = false;
    rig->isWhileSkill = false;
  }
  // Update does nothing from here on, and the delayed release below reads this flag to tell an
  // ended flurry from a new one.
  IsWhileStabs = false;

  // Hosted on the fighter: the immunity still ends when the skill set is
  // rebuilt in between. A new flurry started meanwhile keeps it.
  Engine::Handle<CharacterBase> fighter = owner;
  Engine::Handle<SkillController_Stabs> self = this;
  // The handles are looked up again when the wait ends, as either object may be gone by then. A
  // missing fighter ends the work; a missing skill does not hold the immunity on.
  VARNUtils::WaitForSecondsGlobal(owner, ImmunityAfterStop, [fighter, self] {
    CharacterBase* f = fighter.Get();
    if (!f) return;
    if (const SkillController_Stabs* skill = self.Get(); skill && skill->IsWhileStabs) return;
    // The idle is forced only while the immunity is still set, so if something else cleared it
    // during the wait, the clip now playing is left alone. The flag must therefore be read before
    // it is cleared below.
    if (f->IsImmuneToHurtAnimations && f->IsMoveEnabled())
      if (SkeletonController* r = f->Skeleton.Get()) r->Idle(false);
    f->IsImmuneToHurtAnimations = false;
  });
}

// Goes through skillFinished rather than StopSkill because the jump must come back too. When no
// flurry is running, the fighter's state is not touched.
void SkillController_Stabs::OnDestroy() {
  // A skill set rebuilt mid-flurry gives the fighter back its attack speed
  // and its jump.
  if (IsWhileStabs) skillFinished();
  SkillController::OnDestroy();
}

}  // namespace Quenthal
