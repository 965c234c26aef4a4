// Precise Blow: arming the weapons' next hit and the bleeding it leaves.
#include "combat/skills/SkillController_PreciseBlow.h"

#include <optional>

#include "combat/effects/EffectsFactory.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillDataFile.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

void SkillController_PreciseBlow::BaseSetup() {
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_PreciseBlow;
  SpriteAnimator_Skill = SkillTemplates::TemplateSprite(GetTransform(), SkillTemplates::EffectSpriteName("0"));
  // The effect shows for one run of its clip.
  if (Engine::SpriteAnimator* sprite = SpriteAnimator_Skill.Get())
    sprite->AnimationCompleted += Engine::Event<Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&>::Handler(
        [](Engine::SpriteAnimator* done, const Engine::SpriteAnimationClip&) { done->GetGameObject()->SetActive(false); });
}

void SkillController_PreciseBlow::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFile);
  // Without the file the fields keep what they had, such as the 10 s and 0.1 of a fresh skill.
  if (!data) return;
  Skill_CD = data->Float("CD");
  Skill_Time = data->Float("Time");
  Skill_Delay = data->Float("Delay");
  // This share and the next are percent in the file: 150 becomes 1.5.
  Skill_DamagePercent = data->Float("DamagePercent") / 100;
  Skill_DamagePercentPerTick = data->Float("DamagePercentPerTick") / 100;
  // A factor as written.
  Skill_DamageMultiplier = data->Float("DamageMultiplierOnBackstab");
  Skill_CD_Timer = 0;
  // The base values must be in place first, since the increases add to them. Level 4 adds three
  // steps; level 1 and anything lower adds none.
  if (level - 1 > 0) PerUpgradeIncrease(data->Entry("IncreasePerUpgrade"), level - 1);
}

// Here level counts the steps to add. A tick share of 0.05 with an increase of 1 percent over 3
// steps becomes 0.05 + 0.03 = 0.08.
void SkillController_PreciseBlow::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  const auto steps = static_cast<float>(level);
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
  Skill_DamagePercentPerTick += SkillDataFile::Float(increase, "DamagePercentPerTick_Increase_Value") / 100 * steps;
  Skill_CD = SkillDataFile::LoweredCooldown(Skill_CD, increase, level);
}

void SkillController_PreciseBlow::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return;
  SkeletonController* rig = OwnerRig();
  if (!rig) return;
  // The weapon now hurts on contact.
  rig->IsWhileAttackAnimationAndDamageDealEnabled = true;
  // This flag marks the blow as armed. OnDestroy reads it to tell whether there is still something
  // to disarm.
  rig->IsWhilePreciseHit = true;
  // The callback is bound to this object, so it has to come off the weapons before the object
  // goes. OnDestroy finds it again by building an equal one.
  const auto onHit = Callback::Bind(this, &SkillController_PreciseBlow::applyPreciseBlow);
  if (WeaponController* weapon = rig->MainWeapon.Get()) {
    weapon->OnDealDamagePreciseHit = onHit;
    // Both weapons get the same callback, so a hit with either makes the opponent bleed. The
    // second is looked at only when there is a main weapon.
    if (WeaponController* second = rig->SecondWeapon.Get()) second->OnDealDamagePreciseHit = onHit;
  }
  if (Engine::SpriteAnimator* sprite = SpriteAnimator_Skill.Get()) {
    // The handler from BaseSetup switched the object off after the last run, so it has to be on
    // again before the clip plays.
    sprite->GetGameObject()->SetActive(true);
    sprite->Play();
  }
  if (parent) parent->PlaySounds(CharacterBase::EnumCharacterSounds::WHOOSH, EnumClass::Count, false);
  rig->SetAnimation(EnumSkeletonAnimation::Skill_PreciseBlow, true, false, true, 1, 1, true,
                    Engine::PlayMode::StopSameLayer, false, 1, 0.5f);
}

void SkillController_PreciseBlow::applyPreciseBlow() {
  // The bleeding goes to the skill's main opponent; the callback carries no target, so it can't
  // tell who was struck.
  CharacterBase* target = Opponent.Get();
  if (!target) return;
  if (EffectsFactory* factory = EffectsFactory::Instance()) {
    const EffectData data{Skill_Time, Skill_Delay, Skill_DamagePercentPerTick};
    factory->CreateEffect(EnumEffect::BleedingPreciseBlow, Owner.Get(), target, &data, false);
  }
}

void SkillController_PreciseBlow::StopSkill() {
  if (!Owner) return;
  // Only the precise mark is cleared. This method leaves the contact-damage flag and the weapons'
  // callbacks alone; OnDestroy deals with those.
  if (SkeletonController* rig = OwnerRig()) rig->IsWhilePreciseHit = false;
}

void SkillController_PreciseBlow::OnDestroy() {
  // An armed blow goes with its skill: the weapon no longer hurts on contact
  // for it, nor counts the next hit as precise.
  if (SkeletonController* rig = OwnerRig(); rig && rig->IsWhilePreciseHit) {
    // The contact-damage flag is cleared only together with the precise mark, as without an armed
    // blow it may belong to another attack.
    rig->IsWhilePreciseHit = false;
    rig->IsWhileAttackAnimationAndDamageDealEnabled = false;
  }
  // The weapons must not call back into a skill that is gone.
  const auto onHit = Callback::Bind(this, &SkillController_PreciseBlow::applyPreciseBlow);
  // Each weapon is compared before it is cleared, so a callback that someone else has put there
  // since stays.
  if (SkeletonController* rig = OwnerRig())
    for (const auto& held : {rig->MainWeapon, rig->SecondWeapon})
      if (WeaponController* weapon = held.Get(); weapon && weapon->OnDealDamagePreciseHit == onHit)
        weapon->OnDealDamagePreciseHit = {};
  SkillController::OnDestroy();
}

}  // namespace Quenthal
