// Charm: its level, the charm with the weapon laid down, the catch within
// reach and the end of the charm.
#include "combat/skills/SkillController_Charm.h"

#include <optional>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal {

// Holds the fighter unarmed and without controls until its opponent comes into reach or the time
// runs out. PlaySkill opens the use and charm starts the wait, while Update checks the distance
// each frame. A catch and the timeout both end in StopSkill, which gives weapon and controls back.
// isWhileCharming guards the whole state, so ending it twice does nothing.
void SkillController_Charm::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_Charm;
  if (Engine::Transform* child = SkillTemplates::TemplateChild(GetTransform(), SkillTemplates::ParticleName(ParticlesName)))
    CharmParticles = child->GetGameObject()->GetComponent<Engine::ParticleSystem>();
}

void SkillController_Charm::SetAtLevel(int32_t level) {
  if (const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile))
    data->ApplyTimedSkillLevel(*this, Skill_Time, level);
}

void SkillController_Charm::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  // This upgrade shortens the cool-down; the stun time is left as the level set it.
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

void SkillController_Charm::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                      const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                      bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  charm();
}

void SkillController_Charm::charm() {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->isControlsAvailable = false;
  toggleWeapon(false);
  PlaySkillClip();
  if (Engine::ParticleSystem* particles = CharmParticles.Get()) particles->Play();
  isWhileCharming = true;
  // A charm that ended early must not cut a later one short.
  const uint32_t use = BeginUse();
  const Engine::Handle<SkillController_Charm> self = this;
  // The use number ties this timer to its own charm. If a charm is caught after 1 s and another
  // begins, the first timer fires at 2.5 s, finds a different use and leaves the new charm alone.
  VARNUtils::WaitForSecondsGlobal(this, CharmTime, [self, use] {
    if (SkillController_Charm* skill = self.Get(); skill && skill->IsCurrentUse(use)) skill->StopSkill();
  });
}

void SkillController_Charm::Update() {
  BaseUpdate();
  updateCharm();
}

void SkillController_Charm::updateCharm() {
  if (!isWhileCharming) return;
  CharacterBase* owner = Owner.Get();
  CharacterBase* target = Opponent.Get();
  // A stunned opponent is left alone; the charm waits for its stun to end.
  if (!owner || !target || target->IsWhileStun) return;
  // Standing at exactly skill_Distance still counts as caught.
  if (Engine::Vector2::Distance(owner->Position2D(), target->Position2D()) > skill_Distance) return;
  // Without a factory no stun is made, but the charm still ends as a catch.
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    const EffectData data{Skill_Time};
    factory->CreateEffect(EnumEffect::Stun, owner, target, &data, false);
  }
  StopSkill();
  // StopSkill leaves the particles playing. The handle is copied so that this wait needs nothing
  // from the skill.
  const Engine::Handle<Engine::ParticleSystem> particles = CharmParticles;
  VARNUtils::WaitForSecondsGlobal(this, ParticlesAfterCatch, [particles] {
    if (Engine::ParticleSystem* p = particles.Get()) p->Stop();
  });
}

void SkillController_Charm::StopSkill() {
  if (!isWhileCharming) return;
  // Cleared before anything is restored, so a further call returns at the guard above.
  isWhileCharming = false;
  EndUse();
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  owner->isControlsAvailable = true;
  toggleWeapon(true);
  // A fighter lying on the ground keeps that pose instead of snapping upright into idle.
  if (SkeletonController* rig = OwnerRig(); rig && !rig->IsLying()) rig->Idle(true);
}

void SkillController_Charm::OnDestroy() {
  // Restores the fighter directly and not through StopSkill, so no idle animation is started
  // during teardown.
  if (isWhileCharming) {
    isWhileCharming = false;
    if (CharacterBase* owner = Owner.Get()) owner->isControlsAvailable = true;
    toggleWeapon(true);
  }
  SkillController::OnDestroy();
}

void SkillController_Charm::toggleWeapon(bool show) {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  if (WeaponController* weapon = owner->Weapon.Get()) weapon->GetGameObject()->SetActive(show);
  if (ShieldController* shield = owner->Shield.Get()) shield->GetGameObject()->SetActive(show);
}

}  // namespace Quenthal
