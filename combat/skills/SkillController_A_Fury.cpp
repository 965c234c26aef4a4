// The Fury talisman: its levels, the start with its aura and sounds, the
// per-frame timer and the end.
#include "combat/skills/SkillController_A_Fury.h"

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

// Puts a timed boost on the owner and shows it with particles and sound. PlaySkill copies the
// fractions read by SetAtLevel onto the fighter, moves the aura under its shadow and sets
// Skill_Timer; Update runs that timer down and calls StopSkill, which clears the fighter at once
// and hides the effect after the fade. isWhileFury links these steps: it gates the timer, tells a
// late fade that a new Fury has begun, and tells OnDestroy whether the owner still needs clearing.
void SkillController_A_Fury::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_Fury;
  UseVO = false;
  // Emptied first so that a repeated setup does not list the systems twice. Aura takes the front
  // entry, so the order in which the systems are found matters.
  particleSystems.clear();
  Engine::Transform* holder = GetTransform()->Find(SpriteTransformName);
  SpriteTransform = holder;
  if (holder)
    for (Engine::ParticleSystem* system : holder->GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
      particleSystems.emplace_back(system);
}

void SkillController_A_Fury::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_A_Fury::SetAtLevel(int32_t level) {
  Skill_Timer = 0;
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  // When the file does not load, the time, cool-down and fractions keep their earlier values.
  if (!data) return;
  Skill_Time = data->Float("Time");
  Skill_CD = data->Float("CD");
  // Fractions as written: 0.3 is 30 % more.
  IncreasedDamage = data->Float("IncreasedDamage");
  IncreasedReceivedDamage = data->Float("IncreasedReceivedDamage");
  IncreasedAttackSpeed = data->Float("IncreasedAttackSpeed");
  IncreasedMovementSpeed = data->Float("IncreasedMovementSpeed");
  // Level 1, like level 0, uses the values as written, and level 4 passes 3 steps. With a Time of
  // 10 and an increase of 0.5 that gives 10 + 0.5 * 3 = 11.5.
  if (level - 1 >= 1) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

void SkillController_A_Fury::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_Time = std::max(MinimumTime, Skill_Time + SkillDataFile::Float(increase, "Time_Increase_Value") *
                                                      static_cast<float>(level));
}

void SkillController_A_Fury::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                       const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                       bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  CharacterBase* owner = Owner.Get();
  if (!owner) return;

  // A use restarts the time instead of adding to it, and the fractions are assigned, not summed,
  // so a forced use during a Fury does not stack.
  Skill_Timer = Skill_Time;
  owner->Skill_Fury_Damage = IncreasedDamage;
  owner->Skill_Fury_DamageReceived = IncreasedReceivedDamage;
  owner->Skill_Fury_AttackSpeed = IncreasedAttackSpeed;
  owner->Skill_Fury_MovementSpeed = IncreasedMovementSpeed;
  owner->IsWhileFury = true;
  isWhileFury = true;

  SkeletonController* rig = OwnerRig();
  if (Engine::Transform* shown = SpriteTransform.Get()) shown->GetGameObject()->SetActive(true);
  if (Engine::ParticleSystem* aura = Aura(); aura && rig && rig->BlobShadow) {
    // From here the aura is no longer under this skill's object: StopSkill has to bring it back,
    // and OnDestroy has to look for it.
    Engine::Transform* t = aura->GetTransform();
    t->SetParent(rig->BlobShadow->GetTransform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
  }
  EnableParticles(true);

  if (VARNAudioManager* audio = VARNAudioManager::Instance()) {
    if (!skillAudioClip.empty()) audio->PlayOneShoot(skillAudioClip);
    if (!additional_skillAudioClip.empty()) audio->PlayStopableSFX(additional_skillAudioClip, !owner->IsEnemy, true);
  }
  // During a jump only the clip is left out; the Fury itself has already started.
  if (rig && !rig->IsWhileJump) PlaySkillClip(*rig);
}

void SkillController_A_Fury::Update() {
  BaseUpdate();
  if (!isWhileFury) return;
  if (Engine::ParticleSystem* aura = Aura()) {
    const CharacterBase* owner = Owner.Get();
    const SkeletonController* rig = OwnerRig();
    const bool inAir = owner && rig && (rig->IsWhileJump || rig->IsWhileShadowJump || rig->IsWhileJumpBack);
    aura->SetEmissionEnabled(!inAir);
  }
  Skill_Timer -= Engine::Time::DeltaTime();
  // With 0.02 left and a frame of 0.03 the timer reaches -0.01 and the Fury ends. StopSkill clears
  // isWhileFury, so the next frame returns early and the end is not repeated.
  if (Skill_Timer <= 0) StopSkill();
}

void SkillController_A_Fury::StopSkill() {
  ResetOwner();
  Engine::Handle<SkillController_A_Fury> self = this;
  EnableParticles(false, Callback([self] {
    SkillController_A_Fury* skill = self.Get();
    // A Fury started again within the fade keeps its effect shown.
    if (!skill || skill->isWhileFury) return;
    // The aura goes back under the holder before the holder is switched off, so that it is hidden
    // along with it.
    Engine::Transform* holder = skill->SpriteTransform.Get();
    if (Engine::ParticleSystem* aura = skill->Aura(); aura && holder)
      aura->GetTransform()->SetParent(holder, false);
    if (holder) holder->GetGameObject()->SetActive(false);
  }));
}

void SkillController_A_Fury::ResetOwner() {
  // Cleared before the owner is checked, so the Fury also ends when its fighter is gone.
  isWhileFury = false;
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->Skill_Fury_Damage = 0;
  owner->Skill_Fury_DamageReceived = 0;
  owner->Skill_Fury_AttackSpeed = 0;
  owner->Skill_Fury_MovementSpeed = 0;
  owner->IsWhileFury = false;
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(!owner->IsEnemy);
}

void SkillController_A_Fury::EnableParticles(bool enable, Callback callback) {
  for (const auto& entry : particleSystems)
    if (Engine::ParticleSystem* system = entry.Get()) {
      if (enable)
        system->Play();
      else
        system->Stop();
    }
  if (callback) VARNUtils::WaitForSecondsGlobal(this, ParticlesFadeTime, [callback] { callback(); });
}

Engine::ParticleSystem* SkillController_A_Fury::Aura() const {
  return particleSystems.empty() ? nullptr : particleSystems.front().Get();
}

void SkillController_A_Fury::OnDestroy() {
  // A skill set rebuilt while Fury runs must not leave the fighter furious,
  // nor the aura under its shadow.
  if (isWhileFury) ResetOwner();
  // An aura still under the fighter's shadow would not go down with this object, so it is
  // destroyed by itself.
  if (Engine::ParticleSystem* aura = Aura())
    if (!aura->GetTransform()->IsChildOf(GetTransform())) Engine::Object::Destroy(aura->GetGameObject());
  SkillController::OnDestroy();
}

}  // namespace Quenthal
